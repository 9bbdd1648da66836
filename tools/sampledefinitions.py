#!/usr/bin/env python3
"""Writes the sample host's attribute definitions in every interface language of the program
from the French file: the same definitions, numbers, kinds and lists, with the attribute names
of the table below. Run it again after adding a definition to the French file (and its names
to the table).

    tools/sampledefinitions.py      # writes into sample/
"""
import os
import re
import sys

ETC_XML = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sample", "C",
                       "ProgramData", "Veldramont", "Tarvelo", "2025", "Etc", "Xml")
SOURCE = "AttributeDefinitionCollection_Tarvelo_fr.xml"
LANGUAGES = ["en", "de", "it", "es", "hr", "ro", "ru", "cs", "sl", "sk"]

# Number: names in the order of LANGUAGES.
NAMES = {
    "76": ["Dynamic material", "Dynamisches Material", "Materiale dinamico", "Material dinámico",
           "Dinamički materijal", "Material dinamic", "Динамический материал",
           "Dynamický materiál", "Dinamični material", "Dynamický materiál"],
    "83": ["Code", "Code", "Codice", "Código", "Šifra", "Cod", "Код", "Kód", "Šifra", "Kód"],
    "96": ["Quantity formula", "Mengenformel", "Formula della quantità", "Fórmula de cantidad",
           "Formula količine", "Formulă cantitate", "Формула количества", "Vzorec množství",
           "Formula količine", "Vzorec množstva"],
    "99": ["Quantity", "Menge", "Quantità", "Cantidad", "Količina", "Cantitate", "Количество",
           "Množství", "Količina", "Množstvo"],
    "110": ["Percentage", "Prozentsatz", "Percentuale", "Porcentaje", "Postotak", "Procent",
            "Процент", "Procento", "Odstotek", "Percento"],
    "111": ["Filling", "Füllung", "Riempimento", "Relleno", "Ispuna", "Umplere", "Заливка",
            "Výplň", "Polnilo", "Výplň"],
    "118": ["Filling type", "Füllungsart", "Tipo di riempimento", "Tipo de relleno",
            "Vrsta ispune", "Tip umplere", "Тип заливки", "Typ výplně", "Vrsta polnila",
            "Typ výplne"],
    "120": ["Calculation unit", "Berechnungseinheit", "Unità di calcolo", "Unidad de cálculo",
            "Jedinica izračuna", "Unitate de calcul", "Единица расчёта", "Výpočtová jednotka",
            "Enota izračuna", "Výpočtová jednotka"],
    "141": ["Layer", "Ebene", "Layer", "Capa", "Sloj", "Strat", "Слой", "Hladina", "Plast",
            "Vrstva"],
    "180": ["Object filter", "Objektfilter", "Filtro oggetto", "Filtro de objeto",
            "Filtar objekata", "Filtru obiect", "Фильтр объектов", "Filtr objektů",
            "Filter objektov", "Filter objektov"],
    "202": ["Unit", "Einheit", "Unità", "Unidad", "Jedinica", "Unitate", "Единица", "Jednotka",
            "Enota", "Jednotka"],
    "203": ["Article price", "Artikelpreis", "Prezzo articolo", "Precio del artículo",
            "Cijena artikla", "Preț articol", "Цена артикула", "Cena artiklu", "Cena artikla",
            "Cena artikla"],
    "207": ["Description", "Beschreibung", "Descrizione", "Descripción", "Opis", "Descriere",
            "Описание", "Popis", "Opis", "Popis"],
    "208": ["Long text", "Langtext", "Testo lungo", "Texto largo", "Dugi tekst", "Text lung",
            "Длинный текст", "Dlouhý text", "Dolgo besedilo", "Dlhý text"],
    "209": ["Trade", "Gewerk", "Categoria di lavoro", "Oficio", "Vrsta radova",
            "Categorie de lucrări", "Вид работ", "Řemeslo", "Vrsta del", "Remeslo"],
    "220": ["Length", "Länge", "Lunghezza", "Longitud", "Duljina", "Lungime", "Длина", "Délka",
            "Dolžina", "Dĺžka"],
    "221": ["Width", "Breite", "Larghezza", "Anchura", "Širina", "Lățime", "Ширина", "Šířka",
            "Širina", "Šírka"],
    "222": ["Height", "Höhe", "Altezza", "Altura", "Visina", "Înălțime", "Высота", "Výška",
            "Višina", "Výška"],
    "223": ["Volume", "Volumen", "Volume", "Volumen", "Volumen", "Volum", "Объём", "Objem",
            "Prostornina", "Objem"],
    "229": ["Area", "Fläche", "Superficie", "Superficie", "Površina", "Suprafață", "Площадь",
            "Plocha", "Površina", "Plocha"],
    "231": ["Room perimeter", "Raumumfang", "Perimetro del locale", "Perímetro de la sala",
            "Opseg prostorije", "Perimetrul încăperii", "Периметр помещения",
            "Obvod místnosti", "Obseg prostora", "Obvod miestnosti"],
    "232": ["Area type DIN277", "Flächenart DIN277", "Tipo di superficie DIN277",
            "Tipo de superficie DIN277", "Vrsta površine DIN277", "Tip suprafață DIN277",
            "Тип площади DIN277", "Druh plochy DIN277", "Vrsta površine DIN277",
            "Druh plochy DIN277"],
    "233": ["Base area type", "Grundflächenart", "Tipo di superficie di base",
            "Tipo de superficie base", "Vrsta osnovne površine", "Tip suprafață de bază",
            "Тип базовой площади", "Druh základní plochy", "Vrsta osnovne površine",
            "Druh základnej plochy"],
    "235": ["Use", "Nutzung", "Utilizzo", "Uso", "Namjena", "Utilizare", "Назначение",
            "Využití", "Raba", "Využitie"],
    "252": ["Filling colour", "Füllfarbe", "Colore di riempimento", "Color de relleno",
            "Boja ispune", "Culoare umplere", "Цвет заливки", "Barva výplně", "Barva polnila",
            "Farba výplne"],
    "264": ["Living area factor", "Faktor Wohnflächenberechnung",
            "Fattore per il calcolo della superficie abitabile",
            "Factor para el cálculo de la superficie habitable",
            "Faktor za izračun stambene površine",
            "Factor pentru calculul suprafeței locuibile", "Коэффициент жилой площади",
            "Koeficient obytné plochy", "Faktor za izračun bivalne površine",
            "Koeficient obytnej plochy"],
    "266": ["DIN277 factor", "Faktor DIN277", "Fattore DIN277", "Factor DIN277",
            "Faktor DIN277", "Factor DIN277", "Коэффициент DIN277", "Koeficient DIN277",
            "Faktor DIN277", "Koeficient DIN277"],
    "267": ["Calculated quantity", "Berechnete Menge", "Quantità calcolata",
            "Cantidad calculada", "Izračunata količina", "Cantitate calculată",
            "Расчётное количество", "Vypočtené množství", "Izračunana količina",
            "Vypočítané množstvo"],
    "300": ["Finish", "Oberfläche", "Finitura", "Acabado", "Završna obrada", "Finisaj",
            "Отделка", "Povrchová úprava", "Zaključna obdelava", "Povrchová úprava"],
    "301": ["Insulation thickness", "Dämmstärke", "Spessore dell'isolante",
            "Espesor del aislante", "Debljina izolacije", "Grosime izolație",
            "Толщина утеплителя", "Tloušťka izolace", "Debelina izolacije", "Hrúbka izolácie"],
    "302": ["Number of coats", "Anzahl der Schichten", "Numero di strati", "Número de capas",
            "Broj slojeva", "Număr de straturi", "Количество слоёв", "Počet vrstev",
            "Število slojev", "Počet vrstiev"],
    "303": ["Installation date", "Einbaudatum", "Data di posa", "Fecha de colocación",
            "Datum ugradnje", "Data montajului", "Дата монтажа", "Datum montáže",
            "Datum vgradnje", "Dátum montáže"],
    "304": ["Inspection date", "Prüfdatum", "Data di controllo", "Fecha de control",
            "Datum kontrole", "Data controlului", "Дата проверки", "Datum kontroly",
            "Datum kontrole", "Dátum kontroly"],
    "305": ["Fire resistance class", "Feuerwiderstandsklasse",
            "Classe di resistenza al fuoco", "Clase de resistencia al fuego",
            "Razred otpornosti na požar", "Clasă de rezistență la foc", "Класс огнестойкости",
            "Třída požární odolnosti", "Razred požarne odpornosti",
            "Trieda požiarnej odolnosti"],
    "310": ["Internal note", "Interne Notiz", "Nota interna", "Nota interna",
            "Interna bilješka", "Notă internă", "Внутренняя заметка", "Interní poznámka",
            "Interna opomba", "Interná poznámka"],
    "335": ["Texture", "Textur", "Texture", "Textura", "Tekstura", "Textură", "Текстура",
            "Textura", "Tekstura", "Textúra"],
    "336": ["Filling file", "Füllungsdatei", "File di riempimento", "Archivo de relleno",
            "Datoteka ispune", "Fișier umplere", "Файл заливки", "Soubor výplně",
            "Datoteka polnila", "Súbor výplne"],
    "339": ["Interaction", "Interaktion", "Interazione", "Interacción", "Interakcija",
            "Interacțiune", "Взаимодействие", "Interakce", "Interakcija", "Interakcia"],
    "345": ["Line type", "Linienart", "Tipo di linea", "Tipo de línea", "Vrsta linije",
            "Tip linie", "Тип линии", "Typ čáry", "Vrsta črte", "Typ čiary"],
    "346": ["Line weight", "Linienstärke", "Spessore della linea", "Grosor de línea",
            "Debljina linije", "Grosime linie", "Толщина линии", "Tloušťka čáry",
            "Debelina črte", "Hrúbka čiary"],
    "347": ["Line colour", "Linienfarbe", "Colore della linea", "Color de línea", "Boja linije",
            "Culoare linie", "Цвет линии", "Barva čáry", "Barva črte", "Farba čiary"],
    "349": ["Layer style use", "Verwendung des Ebenenstils", "Uso dello stile del layer",
            "Uso del estilo de capa", "Korištenje stila sloja", "Utilizarea stilului stratului",
            "Использование стиля слоя", "Použití stylu hladiny", "Uporaba sloga plasti",
            "Použitie štýlu vrstvy"],
    "506": ["Unit price", "Einheitspreis", "Prezzo unitario", "Precio unitario",
            "Jedinična cijena", "Preț unitar", "Цена за единицу", "Jednotková cena",
            "Cena na enoto", "Jednotková cena"],
    "507": ["Article reference", "Artikelnummer", "Codice articolo", "Referencia de artículo",
            "Šifra artikla", "Referință articol", "Артикул", "Číslo artiklu", "Šifra artikla",
            "Číslo artikla"],
    "508": ["Manufacturer reference", "Herstellernummer", "Codice produttore",
            "Referencia del fabricante", "Šifra proizvođača", "Referință producător",
            "Артикул производителя", "Číslo výrobce", "Šifra proizvajalca", "Číslo výrobcu"],
    "600": ["Active", "Aktiv", "Attivo", "Activo", "Aktivno", "Activ", "Активно", "Aktivní",
            "Aktivno", "Aktívne"],
    "620": ["Load-bearing", "Tragend", "Portante", "Portante", "Nosivo", "Portant", "Несущий",
            "Nosný", "Nosilno", "Nosný"],
    "684": ["IFC class", "IFC-Klasse", "Classe IFC", "Clase IFC", "IFC klasa", "Clasă IFC",
            "Класс IFC", "Třída IFC", "Razred IFC", "Trieda IFC"],
    "2000": ["User text attribute", "Benutzerattribut Text", "Attributo utente testo",
             "Atributo de usuario texto", "Korisnički tekstualni atribut",
             "Atribut utilizator text", "Пользовательский текстовый атрибут",
             "Uživatelský textový atribut", "Uporabniški besedilni atribut",
             "Používateľský textový atribút"],
    "2001": ["User area", "Benutzerfläche", "Superficie utente", "Superficie de usuario",
             "Korisnička površina", "Suprafață utilizator", "Пользовательская площадь",
             "Uživatelská plocha", "Uporabniška površina", "Používateľská plocha"],
    "2002": ["User choice", "Benutzerauswahl", "Scelta utente", "Elección de usuario",
             "Korisnički izbor", "Alegere utilizator", "Выбор пользователя",
             "Uživatelská volba", "Uporabniška izbira", "Používateľská voľba"],
    "2004": ["Number of pieces", "Stückzahl", "Numero di pezzi", "Número de piezas",
             "Broj komada", "Număr de bucăți", "Количество штук", "Počet kusů",
             "Število kosov", "Počet kusov"],
    "18313": ["IFC material", "IFC-Material", "Materiale IFC", "Material IFC",
              "IFC materijal", "Material IFC", "Материал IFC", "Materiál IFC", "Material IFC",
              "Materiál IFC"],
    "18358": ["Attribute set template", "Attributsatzvorlage", "Modello di set di attributi",
              "Plantilla de conjunto de atributos", "Predložak skupa atributa",
              "Șablon set de atribute", "Шаблон набора атрибутов", "Šablona sady atributů",
              "Predloga nabora atributov", "Šablóna sady atribútov"],
    "55001": ["Imported attribute", "Importiertes Attribut", "Attributo importato",
              "Atributo importado", "Uvezeni atribut", "Atribut importat",
              "Импортированный атрибут", "Importovaný atribut", "Uvoženi atribut",
              "Importovaný atribút"],
}

DEFINITION = re.compile(r"(<AttributeDefinition>.*?</AttributeDefinition>)", re.S)
NUMBER = re.compile(r"<Ifnr>(\d+)</Ifnr>")
TEXT = re.compile(r"<Text>[^<]*</Text>")


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def main():
    with open(os.path.join(ETC_XML, SOURCE), encoding="utf-8") as source:
        french = source.read()
    missing = [NUMBER.search(block).group(1) for block in DEFINITION.findall(french)
               if NUMBER.search(block).group(1) not in NAMES]
    if missing:
        sys.exit("no names for: " + ", ".join(missing))
    for position, language in enumerate(LANGUAGES):
        def translated(match):
            block = match.group(1)
            name = NAMES[NUMBER.search(block).group(1)][position]
            return TEXT.sub(lambda _: "<Text>" + escape(name) + "</Text>", block, count=1)
        path = os.path.join(ETC_XML, SOURCE.replace("_fr.xml", "_" + language + ".xml"))
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(DEFINITION.sub(translated, french))


if __name__ == "__main__":
    main()
