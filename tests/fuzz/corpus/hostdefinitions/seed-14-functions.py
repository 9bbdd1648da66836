# Fonctions utilisateur des formules de métré (exemple).
import math


def surface_cercle(rayon):
    return math.pi * rayon ** 2


def arrondi_sup(valeur, pas):
    # Arrondi au pas supérieur.
    return math.ceil(valeur / pas) * pas
