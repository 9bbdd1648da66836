#pragma once

// The question asked before every reading of a CSV file: whether its lines are materials
// ("Ouvrage", the default) or components ("Composant"). True for materials. Hand it to
// ConvertCSV as its question.
bool csv_row_kind_question();
