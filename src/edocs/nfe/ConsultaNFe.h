#pragma once
// The source of the counter NF-e, in four small statements: the invoices (one row each, with
// their operation, NF-e record, order, plan and vehicle), the parties they name (issuer,
// recipients, carriers, drivers, representatives: one row each, with their municipality and
// their delivery municipality), the items (one row per item) and their products with their
// packagings (each once). They return stored columns only; the fill derives the layout's
// values and orders the items. Few joins each keep their planning cheap. ":0" takes the
// invoice (party, product) codes as one array ("{1,2,3}"), ":1" the company; nothing is
// pasted into the text.
#include <QList>
#include <QString>
#include <memory>

class TConsulta;

struct TConsultasNFe {
    QString notas;      // ordered by number and invoice
    QString partes;     // by party code
    QString itens;      // the invoices' items
    QString produtos;   // the items' products, a row per packaging
};

TConsultasNFe MontarConsultasNFe();

struct TResultadoConsultasNFe {
    std::unique_ptr<TConsulta> notas, partes, itens, produtos;
};
// Opens the three for these invoices of the company.
TResultadoConsultasNFe AbrirConsultasNFe(const TConsultasNFe &sql, const QList<int> &codigos, int empresa);

// The array parameter of a list of invoice codes.
QString ListaCodigosSQL(const QList<int> &codigos);
