"""Texts of the room pictures, per interface language (the Slovak pictures are the Czech ones).

Keys: 231 picture: ground, garage, first, second (room names), legend_r, legend_s.
233 picture: heading_1..4 and text_1..4 of the four surface kinds, void (the note of kind 3).
235 picture: number, area, group (column headings), usable, technical, circulation (area
classes), group_1..9 (the usage groups of rows 1 to 9)."""

TEXTS = {
    "en": {
        "ground": "Ground floor", "garage": "Garage", "first": "1st floor", "second": "2nd floor",
        "legend_r": "R = rooms and floor areas completely enclosed on all sides",
        "legend_s": "S = rooms and floor areas connected with the structure but not completely "
                    "enclosed on all sides",
        "heading_1": "Living space", "heading_2": "Secondary space",
        "heading_3": "Economic space", "heading_4": "No living space",
        "text_1": "Living rooms in dwellings and homes, including winter gardens, swimming pools, "
                  "balconies, loggias and terraces. Stairs of more than three steps and their "
                  "landings are excluded.",
        "text_2": "Cellars, laundries, storage rooms outside the dwelling, attics, drying rooms, "
                  "wood sheds, boiler rooms, garages and similar rooms.",
        "text_3": "Rooms for storing and handing out animal feed, bakehouses, smoking rooms, "
                  "stables, barns, storage rooms and similar rooms.",
        "void": "Void since 1 January 2004.",
        "text_4": "Shops, craft premises and offices: these go by DIN 277 and are not counted in "
                  "living-area lists. Rooms for the quantity take-off of finishes only.",
        "number": "No.", "area": "Net room area", "group": "Usage group",
        "usable": "Usable area", "technical": "Technical area", "circulation": "Circulation area",
        "group_1": "Living and recreation", "group_2": "Office work",
        "group_3": "Production, manual and machine work, research",
        "group_4": "Storing, distributing and selling",
        "group_5": "Education, teaching and culture",
        "group_6": "Medical care", "group_7": "Other usages", "group_8": "Technical facilities",
        "group_9": "Horizontal and vertical circulation",
    },
    "fr": {
        "ground": "Rez-de-chaussée", "garage": "Garage", "first": "1er étage", "second": "2e étage",
        "legend_r": "R = pièces et surfaces entièrement closes de tous côtés",
        "legend_s": "S = pièces et surfaces reliées à la construction mais non entièrement closes "
                    "de tous côtés",
        "heading_1": "Surface habitable", "heading_2": "Surface annexe",
        "heading_3": "Surface économique", "heading_4": "Surface non habitable",
        "text_1": "Pièces d'habitation des logements et foyers, y compris jardins d'hiver, "
                  "piscines, balcons, loggias et terrasses. Les escaliers de plus de trois marches "
                  "et leurs paliers sont exclus.",
        "text_2": "Caves, buanderies, débarras hors du logement, combles, séchoirs, bûchers, "
                  "chaufferies, garages et pièces similaires.",
        "text_3": "Locaux de stockage et de distribution de fourrage, fournils, fumoirs, étables, "
                  "granges, entrepôts et locaux similaires.",
        "void": "Supprimée depuis le 1er janvier 2004.",
        "text_4": "Commerces, locaux artisanaux et bureaux, régis par la DIN 277 et non comptés "
                  "dans les listes de surfaces habitables. Locaux servant uniquement au métré des "
                  "finitions.",
        "number": "N°", "area": "Surface nette", "group": "Groupe d'utilisation",
        "usable": "Surface utile", "technical": "Surface des installations techniques",
        "circulation": "Surface de dégagement",
        "group_1": "Habitation et séjour", "group_2": "Travail de bureau",
        "group_3": "Production, travail manuel et mécanique, recherche",
        "group_4": "Stockage, distribution et vente",
        "group_5": "Éducation, enseignement et culture",
        "group_6": "Soins médicaux", "group_7": "Autres utilisations",
        "group_8": "Installations techniques", "group_9": "Circulation horizontale et verticale",
    },
    "de": {
        "ground": "Erdgeschoss", "garage": "Garage", "first": "1. Obergeschoss",
        "second": "2. Obergeschoss",
        "legend_r": "R = allseitig vollständig umschlossene Räume und Grundflächen",
        "legend_s": "S = mit dem Bauwerk verbundene, aber nicht allseitig vollständig "
                    "umschlossene Räume und Grundflächen",
        "heading_1": "Wohnfläche", "heading_2": "Nebenfläche",
        "heading_3": "Wirtschaftsfläche", "heading_4": "Keine Wohnfläche",
        "text_1": "Wohnräume in Wohnungen und Heimen, einschließlich Wintergärten, Schwimmbäder, "
                  "Balkone, Loggien und Terrassen. Treppen mit mehr als drei Stufen und deren "
                  "Podeste sind ausgenommen.",
        "text_2": "Keller, Waschküchen, Abstellräume außerhalb der Wohnung, Dachböden, "
                  "Trockenräume, Holzschuppen, Heizungsräume, Garagen und ähnliche Räume.",
        "text_3": "Räume zur Lagerung und Ausgabe von Futtermitteln, Backstuben, Räucherkammern, "
                  "Ställe, Scheunen, Lagerräume und ähnliche Räume.",
        "void": "Entfällt seit dem 1. Januar 2004.",
        "text_4": "Läden, Gewerberäume und Büros, die nach DIN 277 ermittelt und nicht in "
                  "Wohnflächenlisten gezählt werden. Räume nur für die Massenermittlung des "
                  "Ausbaus.",
        "number": "Nr.", "area": "Netto-Raumfläche", "group": "Nutzungsgruppe",
        "usable": "Nutzungsfläche", "technical": "Technikfläche", "circulation": "Verkehrsfläche",
        "group_1": "Wohnen und Aufenthalt", "group_2": "Büroarbeit",
        "group_3": "Produktion, Hand- und Maschinenarbeit, Forschung",
        "group_4": "Lagern, Verteilen und Verkaufen", "group_5": "Bildung, Unterricht und Kultur",
        "group_6": "Heilen und Pflegen", "group_7": "Sonstige Nutzungen",
        "group_8": "Betriebstechnische Anlagen",
        "group_9": "Horizontale und vertikale Verkehrserschließung",
    },
    "it": {
        "ground": "Piano terra",
        "garage": "Garage",
        "first": "Primo piano",
        "second": "Secondo piano",
        "legend_r": "R = locali e superfici completamente chiusi su tutti i lati",
        "legend_s": "S = locali e superfici collegati alla costruzione ma non completamente chiusi "
                    "su tutti i lati",
        "heading_1": "Superficie abitabile", "heading_2": "Superficie accessoria",
        "heading_3": "Superficie economica", "heading_4": "Superficie non abitabile",
        "text_1": "Locali abitativi di appartamenti e residenze, compresi giardini d'inverno, "
                  "piscine, balconi, logge e terrazze. Sono escluse le scale di più di tre gradini "
                  "e i relativi pianerottoli.",
        "text_2": "Cantine, lavanderie, ripostigli fuori dall'abitazione, soffitte, stenditoi, "
                  "legnaie, locali caldaia, garage e locali simili.",
        "text_3": "Locali per il deposito e la distribuzione di foraggi, forni, affumicatoi, "
                  "stalle, fienili, magazzini e locali simili.",
        "void": "Soppressa dal 1° gennaio 2004.",
        "text_4": "Negozi, locali artigianali e uffici, valutati secondo la DIN 277 e non "
                  "conteggiati negli elenchi delle superfici abitabili. Locali solo per il computo "
                  "delle finiture.",
        "number": "N.", "area": "Superficie netta", "group": "Gruppo di utilizzo",
        "usable": "Superficie utile", "technical": "Superficie tecnica",
        "circulation": "Superficie di circolazione",
        "group_1": "Abitazione e soggiorno", "group_2": "Lavoro d'ufficio",
        "group_3": "Produzione, lavoro manuale e meccanico, ricerca",
        "group_4": "Deposito, distribuzione e vendita",
        "group_5": "Formazione, insegnamento e cultura",
        "group_6": "Cure mediche", "group_7": "Altri utilizzi", "group_8": "Impianti tecnici",
        "group_9": "Circolazione orizzontale e verticale",
    },
    "es": {
        "ground": "Planta baja", "garage": "Garaje", "first": "Primera planta",
        "second": "Segunda planta",
        "legend_r": "R = locales y superficies completamente cerrados por todos sus lados",
        "legend_s": "S = locales y superficies unidos a la construcción pero no completamente "
                    "cerrados por todos sus lados",
        "heading_1": "Superficie habitable", "heading_2": "Superficie auxiliar",
        "heading_3": "Superficie económica", "heading_4": "Superficie no habitable",
        "text_1": "Estancias de viviendas y residencias, incluidos jardines de invierno, piscinas, "
                  "balcones, logias y terrazas. Se excluyen las escaleras de más de tres peldaños "
                  "y sus rellanos.",
        "text_2": "Sótanos, lavaderos, trasteros fuera de la vivienda, desvanes, tendederos, "
                  "leñeras, salas de calderas, garajes y locales similares.",
        "text_3": "Locales para almacenar y repartir forraje, hornos, ahumaderos, establos, "
                  "graneros, almacenes y locales similares.",
        "void": "Suprimida desde el 1 de enero de 2004.",
        "text_4": "Tiendas, locales artesanales y oficinas, que se rigen por la DIN 277 y no "
                  "cuentan en las listas de superficie habitable. Locales solo para la medición "
                  "de acabados.",
        "number": "N.º", "area": "Superficie neta", "group": "Grupo de uso",
        "usable": "Superficie útil", "technical": "Superficie técnica",
        "circulation": "Superficie de circulación",
        "group_1": "Vivienda y estancia", "group_2": "Trabajo de oficina",
        "group_3": "Producción, trabajo manual y mecánico, investigación",
        "group_4": "Almacenamiento, distribución y venta",
        "group_5": "Formación, enseñanza y cultura", "group_6": "Atención sanitaria",
        "group_7": "Otros usos", "group_8": "Instalaciones técnicas",
        "group_9": "Circulación horizontal y vertical",
    },
    "hr": {
        "ground": "Prizemlje", "garage": "Garaža", "first": "1. kat", "second": "2. kat",
        "legend_r": "R = prostorije i površine potpuno zatvorene sa svih strana",
        "legend_s": "S = prostorije i površine povezane s građevinom, ali ne potpuno zatvorene sa "
                    "svih strana",
        "heading_1": "Stambena površina", "heading_2": "Pomoćna površina",
        "heading_3": "Gospodarska površina", "heading_4": "Nestambena površina",
        "text_1": "Stambene prostorije u stanovima i domovima, uključujući zimske vrtove, bazene, "
                  "balkone, lođe i terase. Stubišta s više od tri stube i njihova odmorišta nisu "
                  "uključena.",
        "text_2": "Podrumi, praonice, spremišta izvan stana, tavani, sušionice, drvarnice, "
                  "kotlovnice, garaže i slične prostorije.",
        "text_3": "Prostorije za skladištenje i izdavanje stočne hrane, pekarnice, pušnice, staje, "
                  "štagljevi, skladišta i slične prostorije.",
        "void": "Ukinuto od 1. siječnja 2004.",
        "text_4": "Trgovine, obrtnički prostori i uredi, koji se obračunavaju prema DIN 277 i ne "
                  "ulaze u popise stambenih površina. Prostorije samo za obračun završnih radova.",
        "number": "Br.", "area": "Neto površina", "group": "Skupina namjene",
        "usable": "Korisna površina", "technical": "Tehnička površina",
        "circulation": "Komunikacijska površina",
        "group_1": "Stanovanje i boravak", "group_2": "Uredski rad",
        "group_3": "Proizvodnja, ručni i strojni rad, istraživanje",
        "group_4": "Skladištenje, distribucija i prodaja",
        "group_5": "Obrazovanje, nastava i kultura",
        "group_6": "Liječenje i njega", "group_7": "Ostale namjene",
        "group_8": "Tehnička postrojenja", "group_9": "Vodoravna i okomita komunikacija",
    },
    "ro": {
        "ground": "Parter", "garage": "Garaj", "first": "Etajul 1", "second": "Etajul 2",
        "legend_r": "R = încăperi și suprafețe complet închise pe toate laturile",
        "legend_s": "S = încăperi și suprafețe legate de construcție, dar neînchise complet pe "
                    "toate laturile",
        "heading_1": "Suprafață locuibilă", "heading_2": "Suprafață anexă",
        "heading_3": "Suprafață economică", "heading_4": "Suprafață nelocuibilă",
        "text_1": "Camere de locuit din locuințe și cămine, inclusiv grădini de iarnă, piscine, "
                  "balcoane, logii și terase. Sunt excluse scările cu mai mult de trei trepte și "
                  "podestele lor.",
        "text_2": "Pivnițe, spălătorii, debarale din afara locuinței, poduri, uscătorii, "
                  "magazii de lemne, centrale termice, garaje și încăperi similare.",
        "text_3": "Încăperi pentru depozitarea și distribuirea furajelor, brutării, afumătorii, "
                  "grajduri, hambare, depozite și încăperi similare.",
        "void": "Desființată din 1 ianuarie 2004.",
        "text_4": "Magazine, spații meșteșugărești și birouri, evaluate după DIN 277 și necuprinse "
                  "în listele de suprafață locuibilă. Încăperi doar pentru antemăsurătoarea "
                  "finisajelor.",
        "number": "Nr.", "area": "Suprafață netă", "group": "Grupă de utilizare",
        "usable": "Suprafață utilă", "technical": "Suprafață tehnică",
        "circulation": "Suprafață de circulație",
        "group_1": "Locuire și odihnă", "group_2": "Muncă de birou",
        "group_3": "Producție, muncă manuală și mecanică, cercetare",
        "group_4": "Depozitare, distribuție și vânzare",
        "group_5": "Educație, învățământ și cultură",
        "group_6": "Îngrijire medicală", "group_7": "Alte utilizări",
        "group_8": "Instalații tehnice", "group_9": "Circulație orizontală și verticală",
    },
    "ru": {
        "ground": "Первый этаж", "garage": "Гараж", "first": "Второй этаж", "second": "Третий этаж",
        "legend_r": "R = помещения и площади, полностью закрытые со всех сторон",
        "legend_s": "S = помещения и площади, связанные с сооружением, но не полностью закрытые "
                    "со всех сторон",
        "heading_1": "Жилая площадь", "heading_2": "Вспомогательная площадь",
        "heading_3": "Хозяйственная площадь", "heading_4": "Нежилая площадь",
        "text_1": "Жилые комнаты в квартирах и общежитиях, включая зимние сады, бассейны, балконы, "
                  "лоджии и террасы. Лестницы более чем из трёх ступеней и их площадки не "
                  "учитываются.",
        "text_2": "Подвалы, прачечные, кладовые вне квартиры, чердаки, сушильные, дровяные сараи, "
                  "котельные, гаражи и подобные помещения.",
        "text_3": "Помещения для хранения и раздачи кормов, пекарни, коптильни, хлева, сараи, "
                  "склады и подобные помещения.",
        "void": "Отменена с 1 января 2004 г.",
        "text_4": "Магазины, мастерские и офисы, которые считаются по DIN 277 и не входят в списки "
                  "жилой площади. Помещения только для подсчёта отделки.",
        "number": "№", "area": "Площадь нетто", "group": "Группа использования",
        "usable": "Полезная площадь", "technical": "Техническая площадь",
        "circulation": "Площадь коммуникаций",
        "group_1": "Проживание и отдых", "group_2": "Офисная работа",
        "group_3": "Производство, ручной и машинный труд, исследования",
        "group_4": "Хранение, распределение и продажа",
        "group_5": "Образование, обучение и культура",
        "group_6": "Медицинский уход", "group_7": "Прочие виды использования",
        "group_8": "Технические установки", "group_9": "Горизонтальные и вертикальные коммуникации",
    },
    "cs": {
        "ground": "Přízemí", "garage": "Garáž", "first": "1. patro", "second": "2. patro",
        "legend_r": "R = místnosti a plochy ze všech stran zcela uzavřené",
        "legend_s": "S = místnosti a plochy spojené se stavbou, ale ne ze všech stran zcela "
                    "uzavřené",
        "heading_1": "Obytná plocha", "heading_2": "Vedlejší plocha",
        "heading_3": "Hospodářská plocha", "heading_4": "Neobytná plocha",
        "text_1": "Obytné místnosti v bytech a domovech včetně zimních zahrad, bazénů, balkonů, "
                  "lodžií a teras. Schodiště s více než třemi stupni a jejich podesty se "
                  "nezapočítávají.",
        "text_2": "Sklepy, prádelny, komory mimo byt, půdy, sušárny, dřevníky, kotelny, garáže a "
                  "podobné místnosti.",
        "text_3": "Místnosti pro skladování a výdej krmiv, pekárny, udírny, stáje, stodoly, sklady "
                  "a podobné místnosti.",
        "void": "Zrušeno od 1. ledna 2004.",
        "text_4": "Obchody, řemeslné provozovny a kanceláře, které se posuzují podle DIN 277 a "
                  "nezapočítávají se do seznamů obytných ploch. Místnosti jen pro výkaz výměr "
                  "povrchových úprav.",
        "number": "Č.", "area": "Čistá plocha", "group": "Skupina užívání",
        "usable": "Užitná plocha", "technical": "Technická plocha",
        "circulation": "Komunikační plocha",
        "group_1": "Bydlení a pobyt", "group_2": "Kancelářská práce",
        "group_3": "Výroba, ruční a strojní práce, výzkum",
        "group_4": "Skladování, distribuce a prodej", "group_5": "Vzdělávání, výuka a kultura",
        "group_6": "Léčení a péče", "group_7": "Ostatní užívání", "group_8": "Technická zařízení",
        "group_9": "Vodorovné a svislé komunikace",
    },
    "sl": {
        "ground": "Pritličje", "garage": "Garaža", "first": "1. nadstropje",
        "second": "2. nadstropje",
        "legend_r": "R = prostori in površine, v celoti zaprti z vseh strani",
        "legend_s": "S = prostori in površine, povezani z zgradbo, a ne v celoti zaprti z vseh "
                    "strani",
        "heading_1": "Bivalna površina", "heading_2": "Pomožna površina",
        "heading_3": "Gospodarska površina", "heading_4": "Nebivalna površina",
        "text_1": "Bivalni prostori v stanovanjih in domovih, vključno z zimskimi vrtovi, bazeni, "
                  "balkoni, ložami in terasami. Stopnišča z več kot tremi stopnicami in njihovi "
                  "podesti niso vključeni.",
        "text_2": "Kleti, pralnice, shrambe zunaj stanovanja, podstrešja, sušilnice, drvarnice, "
                  "kotlovnice, garaže in podobni prostori.",
        "text_3": "Prostori za skladiščenje in izdajo krme, pekarne, sušilnice mesa, hlevi, "
                  "skednji, skladišča in podobni prostori.",
        "void": "Ukinjeno od 1. januarja 2004.",
        "text_4": "Trgovine, obrtni prostori in pisarne, ki se obravnavajo po DIN 277 in se ne "
                  "štejejo v sezname bivalnih površin. Prostori samo za popis zaključnih del.",
        "number": "Št.", "area": "Neto površina", "group": "Skupina rabe",
        "usable": "Uporabna površina", "technical": "Tehnična površina",
        "circulation": "Komunikacijska površina",
        "group_1": "Bivanje in zadrževanje", "group_2": "Pisarniško delo",
        "group_3": "Proizvodnja, ročno in strojno delo, raziskave",
        "group_4": "Skladiščenje, distribucija in prodaja",
        "group_5": "Izobraževanje, pouk in kultura", "group_6": "Zdravljenje in nega",
        "group_7": "Druge rabe", "group_8": "Tehnične naprave",
        "group_9": "Vodoravne in navpične komunikacije",
    },
}

# The Slovak pictures are the Czech ones.
TEXTS["sk"] = TEXTS["cs"]
