#pragma once

// What a catalog holds, counted for the statistics display.
struct Statistics
{
    int folder_count = 0;
    int material_count = 0;
    int component_count = 0;
    int link_count = 0;
    int attribute_count = 0; // every attribute row, descriptions included
    int formula_count = 0;   // rows of the formula attributes
};
