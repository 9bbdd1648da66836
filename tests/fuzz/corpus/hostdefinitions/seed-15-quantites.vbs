Function Perimetre(longueur, largeur)
    Perimetre = 2 * (longueur + largeur)
End Function

Function Demi(valeur)
    Demi = valeur / 2
End Function
