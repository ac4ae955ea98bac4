#pragma once
// The source of the counter NF-e, in three small statements: the invoices (one row each, with
// their operation, NF-e record, order, plan and vehicle), the parties they name (issuer,
// recipients, carriers, drivers, representatives: one row each, with their municipality and
// their delivery municipality) and the items (one row per item, with product and packaging).
// They return stored columns only; the fill derives the layout's values. Few joins each keep
// their planning cheap. ":0" takes the invoice codes (or the party codes) as one array
// ("{1,2,3}"), ":1" the company; nothing is pasted into the text.
#include <QList>
#include <QString>
#include <memory>

class TConsulta;

struct TConsultasNFe {
    QString notas;    // ordered by number and invoice
    QString partes;   // by party code
    QString itens;    // ordered by invoice, then the configured item order
};

// ordemItens: conf_nfe_ordem_default (0 code, 1 description, 2 reference, 3 CFOP; any other
// value as 0).
TConsultasNFe MontarConsultasNFe(int ordemItens);

struct TResultadoConsultasNFe {
    std::unique_ptr<TConsulta> notas, partes, itens;
};
// Opens the three for these invoices of the company.
TResultadoConsultasNFe AbrirConsultasNFe(const TConsultasNFe &sql, const QList<int> &codigos, int empresa);

// The array parameter of a list of invoice codes.
QString ListaCodigosSQL(const QList<int> &codigos);
