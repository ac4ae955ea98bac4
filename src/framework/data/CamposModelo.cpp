/*
 * Answers questions about the columns of an item model by asking its horizontal header. Lookups by
 * field name go through ColunaCampo, which compares the name with NomeCampoColuna column by
 * column; title and width then read the header of the column found. Nothing is cached, so a
 * changed header shows in the next call.
 */
#include "framework/data/CamposModelo.h"

#include <QAbstractItemModel>

QString NomeCampoColuna(const QAbstractItemModel *modelo, int coluna)
{
    if (!modelo) return {};
    const QVariant nome = modelo->headerData(coluna, Qt::Horizontal, PapelNomeCampo);
    return nome.isValid() ? nome.toString() : modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
}

int ColunaCampo(const QAbstractItemModel *modelo, const QString &nomeCampo)
{
    // An empty name is turned away here because it would otherwise match the first column whose
    // header is empty.
    if (!modelo || nomeCampo.isEmpty()) return -1;
    for (int c = 0; c < modelo->columnCount(); ++c)
        if (NomeCampoColuna(modelo, c).compare(nomeCampo, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

TipoCampo TipoCampoColuna(const QAbstractItemModel *modelo, int coluna)
{
    const QVariant t = modelo ? modelo->headerData(coluna, Qt::Horizontal, PapelTipoCampo) : QVariant();
    return t.isValid() ? static_cast<TipoCampo>(t.toInt()) : TipoCampo::Outro;
}

QString TituloCampo(const QAbstractItemModel *modelo, const QString &nomeCampo)
{
    const int c = ColunaCampo(modelo, nomeCampo);
    if (c >= 0) {
        const QString rotulo = modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return rotulo.isEmpty() ? NomeCampoColuna(modelo, c) : rotulo;
    }
    // With no such column, "data_cadastro" becomes "Data cadastro": only the first letter is
    // raised.
    QString t = nomeCampo;
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    t.replace(u'_', u' ');
    return t;
}

int LarguraCampo(const QAbstractItemModel *modelo, const QString &nomeCampo)
{
    const int c = ColunaCampo(modelo, nomeCampo);
    if (c < 0) return 0;
    const QVariant l = modelo->headerData(c, Qt::Horizontal, PapelLarguraCampo);
    // A width given by the model is used as it is, even 0; only a missing one falls back to the
    // kind's default, such as 15 for Data.
    return l.isValid() ? l.toInt() : LarguraPadraoTipoCampo(TipoCampoColuna(modelo, c));
}

int LarguraPadraoTipoCampo(TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Binario: return 35;
    case TipoCampo::Inteiro:
    case TipoCampo::Grande:
    case TipoCampo::Decimal:
    case TipoCampo::Real:
    case TipoCampo::Data: return 15;
    case TipoCampo::Logico: return 5;
    case TipoCampo::Hora: return 8;
    case TipoCampo::DataHora: return 22;
    case TipoCampo::Outro: break;
    }
    return 10;
}
