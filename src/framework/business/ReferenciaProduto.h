#pragma once
// A product typed by its reference (the supplier's or the product's own) becomes its code:
// the product edit of the manual-invoice window, on exit with a changed text.
class QWidget;
class TCampo;

// Looks the typed text up as a reference: in the supplier's product lists of the company
// (`fpe`, `fae`) when a supplier is given (code > 0), in `pro` otherwise. A product found
// replaces the text with its code (a field gets it as an integer). Nothing found: a text
// that is a non-zero integer stays as typed (it is taken as a product code); any other
// text warns "Refência não cadastrada." and is cleared. An empty text does nothing.
void ConverterReferenciaCodigo(QWidget *controle, int fornecedor, int empresa);
void ConverterReferenciaCodigo(TCampo &campo, int fornecedor, int empresa);

// The product code of a reference (0 when none), as above.
int ProdutoDaReferencia(const QString &referencia, int fornecedor, int empresa);
