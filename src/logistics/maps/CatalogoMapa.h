#pragma once
// How the maps read an order item's product and packaging. Products saved through the product
// register carry their own description and packagings keyed by `uvecod` (the item's
// `pviuvecod`); older rows also carry the segment, brand and packaging-segment catalogue
// (`seg`, `marcas`, `sseg`). The maps join both with outer joins, so no item is dropped, and
// take one packaging per item (the one with the item's code first, else the segment's row of
// the item's company).
#include <QString>

// The joins of pro, est, the older catalogue and the item's packaging (alias `uve`), after
// `pvi` is joined. `uve` gives `uvepesobruto`, `uvevolume` and `uvedes`.
QString JuncaoCatalogoItemMapa();

// The item's packaging alone (alias `uve`), for sums over `pvi` that need only its weight.
QString JuncaoEmbalagemItemMapa();

// A line's description: "segment brand packaging" where the older catalogue has the segment,
// else the product's description and the packaging's.
QString DescricaoItemMapa();

// The segment alone (layouts that print the packaging apart), else the product's description.
QString SegmentoItemMapa();

// The packaging's description: the packaging segment's, else the packaging's own.
QString EmbalagemItemMapa();
