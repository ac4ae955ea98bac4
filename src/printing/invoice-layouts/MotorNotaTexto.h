#pragma once
// The engine of the dot-matrix invoice forms: one per-invoice driver (line addressing, header,
// items and notes under the page-break rule, continuation and full footers, instalments) run
// over a layout given as data: its set-up bytes, routes, margin, line numbers, marks, notes
// sources and the line plans of its blocks, with small hooks for the rules only one layout has.
// The bytes are built in memory (CP1252, CR LF) and handed whole to a TSaidaTexto.
#include "framework/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QTime>
#include <functional>
#include <memory>

class TConsulta;
class TSaidaTexto;
struct TNotaTexto;

// One printed segment: the value fitted by AlinharTexto to the width ('e' left, 'd' right,
// 'c' centred; 'n' the value as it stands), cut to the width when corta.
struct TSegmentoNota {
    int largura = 0;
    char alinhamento = 'n';
    bool corta = false;
    std::function<QString(const TNotaTexto &)> valor;
};

// One line of a plan: the line number of the page (0: the next line), its segments in order,
// written only when `quando` answers true (none: always). naoContada writes the line's text
// directly, without margin and without moving the line counter (every later line then prints
// one physical line lower).
struct TLinhaNota {
    int linha = 0;
    QList<TSegmentoNota> segmentos;
    std::function<bool(const TNotaTexto &)> quando;
    bool naoContada = false;
};
using TPlanoNota = QList<TLinhaNota>;

// The instalment block: groups side by side, porLinha to a line, at most maxLinhas lines; the
// first line at `linha`, the next ones following; prefixo before each line.
struct TParcelasNota {
    int linha = 0;
    int porLinha = 3;
    int maxLinhas = 2;
    QString prefixo;
    QString prefixoSeguinte;      // before the lines after the first (none: prefixo)
    QString separador;            // between two groups of one line
    bool escreveVazia = false;    // the last line is written even when no group went into it
    QList<TSegmentoNota> grupo;   // read with TNotaTexto::parcela set to the instalment row
};

// Where the invoice observation enters the notes.
// (Ultima: always, after the company's message; DevolucaoAposBranco: a supplier's return ("DF")
// only, after the leading blank)
enum class TObservacaoNota { Sempre, SoDevolucao, Ultima, DevolucaoAposBranco };
// Which tax messages of the items enter the notes.
// (a return's: the supplier's items only; any other: a contributing customer's, or every item's)
enum class TMensagensFiscaisNota { Nenhuma, ContribuinteOuFornecedor, TodasOuFornecedor };

// One body line of an invoice: an item row (its index in the item query), the basket summary,
// a basket component (an item row) or a notes line.
// (Agrupamento: a product grouping's summed line, its index in TNotaTexto::agrupamentos)
struct TLinhaCorpoNota {
    enum Tipo { Item, ResumoCesta, ComponenteCesta, Observacao, Agrupamento } tipo = Item;
    int item = -1;
    QString texto;
    // lines written right after an item at the body's line (an item's batches), each one
    // advancing the item counter; the break test is made before the item only
    QStringList seguintes;
};

struct TLayoutNotaTexto {
    int codigo = 0;
    QByteArray preparo;               // printer set-up bytes, without a line end
    bool preparoNoArquivo = false;
    QString arquivo;                  // desktop file of "<Arquivo>"; empty: no file route
    bool marcaNoArquivo = false;      // a run to the file marks the invoices printed too
    bool avancoNotaNoArquivo = false; // the form feed after each invoice reaches the file too
    bool avancoQuebraNoArquivo = true;
    bool editorAntesMensagem = false; // the file opened before the closing message
    int margem = 0;                   // blanks before every line of EscreverNaLinha
    QList<int> linhasSO;              // line numbers that get SO (double width) first, printer only
    QByteArray inicioCabecalho;       // written (no line end) at the start of every header
    bool inicioCabecalhoNoArquivo = true;
    int folgaQuebra = 2;              // page-break threshold: items per form minus this
    int linhaMarca = 0;
    QString marcaItens, marcaNotas;   // continuation marks among the items and among the notes
    int linhaItens = 0, linhaNotas = 0;
    bool separadorAposItens = false;  // a single blank on the next line after the items
    TObservacaoNota observacao = TObservacaoNota::Sempre;
    TMensagensFiscaisNota mensagensFiscais = TMensagensFiscaisNota::Nenhuma;
    bool removerAcentosNotas = false;
    int larguraNotas = 100;
    bool linhaEmBrancoAntesNotas = false;   // a line holding a single blank before the wrapped notes
    // the layout's own notes text (its line breaks and empty lines kept when wrapped); none: the
    // sources above
    std::function<QString(const TNotaTexto &)> notasProprias;
    bool notasPropriasVazias = true;   // the empty lines of that text are kept
    // sources added after the company's message (layout 27's order observation)
    std::function<QStringList(const TNotaTexto &)> notasFinais;
    // instalments the form holds (named at the end of the run when more); -1: the grid's
    // porLinha x maxLinhas, none when the layout has no grid
    int parcelasCabem = -1;
    QString consultaItens;            // the item statement (:0 nfnum, :1 nfserie, :2 nfparcod, :3 nfempparcod)
    QString consultaParcelas;         // the instalment statement (same keys); empty: every kind but 'D'
    QString consultaContagemParcelas; // what the omitted-instalment count counts (same keys); empty: every instalment but 'D'
    bool transportadoraDaNota = false; // the carrier box: the invoice's carrier, else its driver (not the loading's)
    TPlanoNota cabecalho, item, rodape, rodapeContinua;
    TParcelasNota parcelas;
    TPlanoNota resumoCesta, componenteCesta;   // layout 21's basket lines
    TPlanoNota agrupamento;                    // a product grouping's line (TNotaTexto::agrupamento)
    // lines put before the wrapped notes as they stand (a discount line, ...)
    std::function<QStringList(const TNotaTexto &)> linhasAntesNotas;
    // lines appended after the wrapped notes (a discount line, ...)
    std::function<QStringList(const TNotaTexto &)> linhasAposNotas;
    // lines counted in the invoice's line total beside its body (the break's one-form test)
    std::function<int(const TNotaTexto &)> linhasExtras;
    // builds the body lines of the invoice (items, basket lines); none: every item row in order
    std::function<QList<TLinhaCorpoNota>(TNotaTexto &)> corpo;
    // read once more per invoice after the common preparation (basket data, ...)
    std::function<void(TNotaTexto &)> preparar;
};

// The order behind the invoice's first item.
struct TPedidoNota {
    int representante = 0;
    QString nome, celular, pedidoCliente, remessa, data;
};

// One product grouping of an invoice: the grouping's register, the first item's legend, CFOP,
// CST and ICMS rate, and the summed quantity and line value of its items.
struct TAgrupamentoNota {
    int id = 0;
    QString ref, descricao, embalagem, un, legenda, cfop, cst;
    Decimal aliquota, quantidade, valor;
};

// What the companions of one invoice see: the current rows, the per-invoice state and the
// values read once per run.
struct TNotaTexto {
    const TLayoutNotaTexto *layout = nullptr;
    const TConsulta *nf = nullptr;
    const TConsulta *cliente = nullptr;
    TConsulta *itens = nullptr;                // positioned on the current item row
    const TConsulta *transportadora = nullptr;
    const TConsulta *parcela = nullptr;        // positioned on the current instalment row
    int parcelaNumero = 0, parcelasListadas = 0; // its ordinal (from 1) among the rows of the instalment statement
    QString hora;                              // server time of the run, "hh:mm:ss"
    QString cfop, substituto, fretePagador;
    TPedidoNota pedido;
    int pedidoUltimoItem = 0;                  // nfippcod of the last item row
    Decimal quantidadeTotal;
    int pagina = 1, totalPaginas = 1, linhasNota = 0, itensPorFormulario = 0;
    int contadorLinhas = 0, contadorItens = 1;
    // layout 21's basket
    int cesta = 0;
    QString cestaDescricao, cestaCst, cestaCfop;
    Decimal cestaTotal, cestaAliquota;
    bool cestaMesmoEstado = true;
    // the invoice's product groupings (ascending id) and the one being written
    QList<TAgrupamentoNota> agrupamentos;
    const TAgrupamentoNota *agrupamento = nullptr;
    // values a layout reads for itself (preparar), by name
    QMap<QString, QString> valores;
    QString valor(const char *nome) const { return valores.value(QString::fromLatin1(nome)); }
    // A register's row (vehicle, driver, grouping, order) as SelecionarValor gives it, read once
    // per run: the same statement with the same values answers from the run's memory.
    QVariant selecionarNaExecucao(const QString &sql, const QVariantList &parametros);
    QHash<QString, QVariant> lidosNaExecucao;

    // column helpers over the current rows (empty or 0 when the row is absent)
    QString nfTexto(const char *coluna) const;
    int nfInteiro(const char *coluna) const;
    Decimal nfDecimal(const char *coluna) const;
    QDate nfData(const char *coluna) const;
    QString clienteTexto(const char *coluna) const;
    QString itemTexto(const char *coluna) const;
    Decimal itemDecimal(const char *coluna) const;
    QString transportadoraTexto(const char *coluna) const;
    QString parcelaTexto(const char *coluna) const;
    Decimal parcelaDecimal(const char *coluna) const;
    QDate parcelaData(const char *coluna) const;
};

// The result of writing a run: invoices written and those whose instalments did not all fit.
struct TResultadoNotasTexto {
    int notas = 0;
    QStringList parcelasOmitidas;   // "000123-1 (7 parcelas)"
};

// Items per form of each operation of the invoices (elqinf of the operation's layout); an
// operation without it, or with it below 2, refuses the whole run before anything is written,
// naming the layout and the operation.
void VerificarItensPorFormulario(const TLayoutNotaTexto &layout, const QList<int> &notas);

// Writes the invoices (nfcod; printed in number order) in the layout into the output.
// hora: the run's server time.
TResultadoNotasTexto EscreverNotasFiscaisTexto(const TLayoutNotaTexto &layout, const QList<int> &notas, const QTime &hora, TSaidaTexto &saida);

// The total pages of a body under the page-break rule the printing applies (linhasNota: the
// invoice's line total of the one-form test; below 0: the body's lines).
int TotalPaginasNota(const QList<TLinhaCorpoNota> &corpo, int itensPorFormulario, int folgaQuebra, int linhasNota = -1);

// The closing count of the invoice forms: "Foi impressa 1 Nota Fiscal." / "Foram impressas n
// Notas Fiscais.".
QString MensagemNotasFiscaisImpressas(int quantidade);

// The warning naming the invoices whose instalments did not all fit the form; a form that lists
// the bank slips only says so (cabem below 0: as many slips as there are).
QString MensagemParcelasOmitidas(const QStringList &notas, int cabem);
QString MensagemBoletosOmitidos(const QStringList &notas, int cabem);

// Segment builders of the line plans.
TSegmentoNota SegEsq(int largura, std::function<QString(const TNotaTexto &)> valor, bool corta = true);
TSegmentoNota SegDir(int largura, std::function<QString(const TNotaTexto &)> valor, bool corta = true);
TSegmentoNota SegCen(int largura, std::function<QString(const TNotaTexto &)> valor, bool corta = true);
TSegmentoNota SegBrancos(int largura);
TSegmentoNota SegTexto(const QString &texto);
