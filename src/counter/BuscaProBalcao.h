#pragma once
// The priced product list of the counter order ("TDMPVBalcaoBuscaPro"): made on first use and
// kept for the session, so the search shows the previous list when it opens again. The list
// SQL is a fixed text: the order's company, price book, seller, customer, plan and charge type,
// the search text, an exact code and the row limit are all bound values. A column search
// rewrites only the compared expression and the sort (SQLOrdenadoPorCampo) from a fixed map of
// columns; the typed text becomes a LIKE pattern (PadraoPesquisa) and never part of the SQL.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QChar>
#include <QString>
#include <memory>
#include <vector>

class TConsulta;
class QVariant;
template <class K, class V> class QHash;

// Binds each occurrence of a named parameter of the query's text to its value (the counter
// searches' fixed texts name their values).
void VincularParametrosBusca(TConsulta &q, const QHash<QString, QVariant> &valores);

// What the list depends on, read from the counter order being typed.
struct TContextoBuscaPro {
    int empresa = 0;
    int cliente = 0;
    int rca = 0;
    int plano = 0;
    int cobranca = 0;
};

// One row of the list: a product in one sellable packaging, priced for the order.
struct TLinhaBuscaPro {
    int procod = 0;
    QString proref;
    QString prodes;
    QString uvedes;
    QString uveun;
    int uvecod = 0;
    QString uvecodbar;
    int proembmaster = 0;
    Decimal estdisp;        // "Estoq.Lj 1", in packagings
    Decimal estqtdecont;    // "Estoq.Lj 2"
    Decimal vlven;
    Decimal vlvenunit;
    Decimal percdesc;
    int promocao = 0;
    int campanha = 0;
    int brinde = 0;
    QString proarqfoto;
};

// The grid's columns, in order: field, title, text (true) or number column.
struct TColunaBuscaPro {
    const char *campo;
    const char *titulo;
    bool texto;
};
const std::vector<TColunaBuscaPro> &ColunasBuscaPro();
int IndiceColunaBuscaPro(const QString &campo);   // -1 when not a grid column

// Row colour (RGB) by the first rule that holds: no stock maroon, promotion blue, gift campaign
// teal, gift green, flexible discount (whole part) the window-text colour (returned as an
// invalid value, -1), otherwise black.
int CorLinhaBuscaPro(const TLinhaBuscaPro &l);

// The key typed in a search grid's column filtered: the null character when the column does
// not take it (text columns: letters, digits, blank and " & , - . / \ _; number columns:
// digits, "," and ".", "," becoming ".").
QChar FiltrarTeclaBusca(QChar tecla, bool colunaTexto);

// What a key typed in the grid did.
enum class TeclaBuscaPro { Ignorada, Digitada, Buscou, Inserir, Fechar };

class TDMPVBalcaoBuscaPro {
public:
    TDMPVBalcaoBuscaPro();
    ~TDMPVBalcaoBuscaPro();

    TContextoBuscaPro contexto;
    bool semEstoque = false;    // "Sem estoque": products without stock listed too
    bool promocao = false;      // "Promoção": only promotional prices
    int UltimaColunaBusca = 3;  // column under the cursor when the window closed last
    bool PesquisaDecrescente = false;

    // Exact code search asked by the order window: the column only "procod", "proref" or
    // "uvecodbar" (anything else refused); it lasts until the first column search.
    void DefinirBuscaCodigo(const QString &coluna, const QString &valor);
    const QString &ColunaBuscaCodigo() const { return m_colunaCodigo; }
    const QString &ValorBuscaCodigo() const { return m_valorCodigo; }

    // The list SQL for the current context and boxes.
    QString MontarSQLBusca() const;
    // The list rebuilt from MontarSQLBusca and opened with the pattern.
    void RecarregarBusca(const QString &padrao);
    // The column becomes the search and sort column (the code search ends); the caller reopens.
    void BuscarPorColuna(int coluna);
    // Opens the current text with the pattern.
    void Reabrir(const QString &padrao);
    void Fechar();

    bool aberta() const { return m_aberta; }
    const QString &sql() const { return m_sql; }
    const QString &padrao() const { return m_padrao; }
    const std::vector<TLinhaBuscaPro> &linhas() const { return m_linhas; }
    int UltimaColunaPesquisa = 10;   // no column yet

    // Typing in the grid on the column: the key filter, the typed text, the minimums of the
    // description (3 typed) and barcode (5 typed) columns, the search. digitado is the text
    // shown in the status bar (capitals).
    TeclaBuscaPro Teclar(QChar tecla, int coluna);
    QString digitado;
    // The pattern of the typed text for the column (as a search would use it).
    QString PadraoDigitado(int coluna) const;

private:
    QString m_sql;
    QString m_padrao;
    QString m_colunaCodigo;
    QString m_valorCodigo;
    bool m_aberta = false;
    std::vector<TLinhaBuscaPro> m_linhas;
};

// The session's product list, made on first use.
TDMPVBalcaoBuscaPro &DMPVBalcaoBuscaPro();
