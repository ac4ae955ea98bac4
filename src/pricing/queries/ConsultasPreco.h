#pragma once
// The statements of the read-only price windows: the price query of a book with its eight
// plan columns, the price checker, the price list by product, the price quotation of a book's
// columns for one channel, and the printed-catalogue selection. Every typed value is bound;
// the only names written into a statement are the channel table (from a fixed list) and the
// price columns (from integer column codes).
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

class TConsulta;

// A statement and its values in the order their marks appear in its text.
struct TSQLMontado {
    QString sql;
    QVariantList valores;
    // Appends the text with the value's mark ("%1" in the text stands for the mark).
    void adicionar(const QString &texto, const QVariant &valor);
    void adicionar(const QString &texto) { sql += texto; }
};

// ---- price query of a book ("Cotação de Preço", formconsultapreco)
enum class TEstoqueConsulta { Todos = 0, ComEstoque = 1, SemEstoque = 2 };

struct TFiltroConsultaPreco {
    int livro = 0;
    int fornecedor = 0, marca = 0, departamento = 0, secao = 0, categoria = 0, subcategoria = 0, familia = 0, produto = 0;
    TEstoqueConsulta estoque = TEstoqueConsulta::Todos;
    bool apenasDisponiveis = false;
};
// Rows: procod, prodes, uvedes, uvemult, preco, precounit, preco1..preco8, coldes1..coldes8,
// lpcod, lpdes, uvecod, markup; by product and multiplier.
TSQLMontado SQLConsultaPreco(const TFiltroConsultaPreco &f);

// ---- price checker (formconsultaprecoproduto)
// The packagings of the company's default book whose product code, reference or
// description contains the text, or whose barcode is the text; at most 50.
TSQLMontado SQLConsultaPrecoProduto(const QString &texto, int empresa);
// Only the packagings whose barcode is the text (the scan's road, on the barcode's index).
TSQLMontado SQLConsultaPrecoProdutoBarras(const QString &texto, int empresa);
// What the checker shows: a barcode's packagings first; when no barcode is the text, the
// packagings of SQLConsultaPrecoProduto. The query is open.
std::unique_ptr<TConsulta> ConsultarPrecoProduto(const QString &texto, int empresa);

// ---- price list by product (formlistaprecoproduto)
// f_preco over the company's default book with the text between "%" (escaped) and 200;
// the description searched "like" the pattern (":last"), ordered by product descending.
TSQLMontado SQLListaPrecoProduto(const QString &texto, TEstoqueConsulta estoque, int empresa);
// The text the list passes to f_preco: "%" + the typed text with LIKE's signs escaped + "%".
QString FiltroProdutoListaPreco(const QString &texto);
// conf settings of the list: the barcode and IPI columns shown ('S' unless set to "N").
struct TColunasListaPreco {
    bool codigoBarras = true;
    bool ipi = true;
};
TColunasListaPreco ColunasListaPreco(int empresa);

// ---- channels of the quotation and the catalogue
enum class TCanalPreco { Telemarketing = 0, Balcao = 1, ForcaVendas = 2 };
// The one caption of the sales-force channel in the price windows.
inline const char *const kLegendaForcaVendas = "Força de Vendas (Palm)";
// "tp_tl", "tp_bl" or "tp_av", with "_ncontr" when the customer is not a contributor.
QString TabelaCanalPreco(TCanalPreco canal, bool contribuinte);

// ---- price quotation (formllp)
struct TColunaCotacao {
    int codigo = 0;
    QString descricao;
};
// The book's columns by ascending days.
std::vector<TColunaCotacao> ColunasLivroCotacao(int livro);

struct TFiltroCotacao {
    int livro = 0;
    int empresa = 0;
    int produto = 0;
    int embalagem = 0;    // the packaging sub-segment chosen with the product
    int fornecedor = 0;
    TCanalPreco canal = TCanalPreco::Telemarketing;
    bool contribuinte = true;
};
// Rows: procod, proref, des, uveun, Qtde, Reservada, Bloqueada, qtdeDisp, v1..vN; the
// composed description "like" the first value (":0", a pattern); by segment, brand and
// packaging; at most 100.
TSQLMontado SQLCotacaoPreco(const TFiltroCotacao &f, const std::vector<TColunaCotacao> &colunas);
inline constexpr int kLimiteCotacao = 100;

// ---- printed catalogue (frmsugcad)
struct TFiltroSugestao {
    int livro = 0;
    int empresa = 0;
    TCanalPreco canal = TCanalPreco::Telemarketing;
    bool contribuinte = true;
    int departamento = 0, secao = 0, categoria = 0, subcategoria = 0, segmento = 0, marca = 0, fornecedor = 0;
};
// The book's column with the fewest days (0: none).
int ColunaPrecoSugestao(int livro);
// Rows: X, marcascod, marcasdes, scatcod, scatdes, uve_cod_barras, prodes, proref, uvemult,
// vun, vcx, uveestprocod, uvessegcod, uveun, uveestempparcod. Without a column of the book
// the prices are null.
TSQLMontado SQLSugestaoCadastro(const TFiltroSugestao &f);
