#pragma once
// The draft invoices ("rascunho") as dot-matrix text, built headless from the invoices' data:
// one frame (line writer with positioning and page overflow, header repeated past the page's
// item limit, payment and notes blocks, form feeds between invoices, the receiving-
// authorisation copies) and the layouts as line plans over it. The bytes are built whole in
// memory; the caller sends them once they are complete.
#include "framework/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

struct TParcelaRascunho {
    int titulo = 0;
    int parcela = 0;
    QDate vencimento;
    Decimal valor;
    QString tipoCobranca;  // tcdes of its charge type
};

struct TItemRascunho {
    int produto = 0;
    QString descricao;
    QString embalagem;     // uvedes
    QString unidade;       // nfiuveun
    QString referencia;
    Decimal quantidade;
    Decimal unitario;
    Decimal desconto;
    Decimal total;
    Decimal totalVendido;  // the sold value times the quantity
    Decimal unitarioNota;  // the invoiced value over the quantity (0 for quantity 0)
    int pedido = 0;        // the order the item came from
};

struct TClienteRascunho {
    int codigo = 0;
    QString nome, cnpjCpf, inscricao, fantasia, rua, bairro, numero, cep, municipio, uf, fone;
    int localidade = 0;
};

// One invoice as the layouts read it (the print manager's selection and its data step).
struct TNotaRascunho {
    int nfcod = 0;
    int numero = 0;
    QString serie;
    int parte = 0;
    int empresa = 0;
    int pedido = 0;
    int carregamento = 0;
    int carregamentoPedido = 0;  // nfpvcarcod
    QDate emissao;
    int operacao = 0;           // nfopnfcod
    QString statusOperacao;     // opnfsta
    QString descricaoOperacao;  // opnfdes
    Decimal pesoBruto, valorProdutos, valorIcmsSt, valorIpi, valorFrete, valorTotal;
    QString nomeConsumidor, cpfConsumidor;  // pvnomecliente, pvecfcpf
    TClienteRascunho cliente;
    int vendedor = 0;
    QString nomeVendedor;
    int localidade = 0;
    QString descricaoLocalidade;
    QString responsavelAbastecimento;  // the text after "RESP. ABAST.: "; empty: no such line
    QList<TParcelaRascunho> parcelas;
    QList<TItemRascunho> itens;
    QString observacao;          // the invoice's order's notes for the invoice (pvobsnf)
    QString observacaoPedido;    // the notes of the first item's order (pvobs)
    QString planoPagamento;      // ppdes of the invoice's price plan
    QString condicaoPagamento;   // plpgdes of the invoice's payment plan
    int avalista = 0;
    QString nomeAvalista, documentoAvalista;
    QString apelido;             // pv_apelido of the first item's order
    Decimal volumes;             // nfvol
};

enum class TCopiaRascunho { Normal, Autorizacao };

// The class digit of the operation line: "GC" 1, "C" 2, "G" 3, anything else a blank.
QChar DigitoClasseOperacao(const QString &statusOperacao);

// Writes the lines of one draft: the line counter of the page, the page's overflow, the
// layout's margin. Lines end in CR LF.
class TLinhasRascunho {
public:
    TLinhasRascunho(QByteArray &destino, bool impressora, QString margem, int estouro, int linhasPagina = 0)
        : m_destino(destino), m_impressora(impressora), m_margem(std::move(margem)), m_estouro(estouro), m_linhasPagina(linhasPagina) {}
    bool impressora() const { return m_impressora; }
    // The text at the line (0: the next one). Past the overflow a printer gets a form feed and
    // a line end and the text goes on the next line; a line already passed is the next line.
    void linha(const QString &texto, int numero = 0);
    // A form feed with no line end, to a printer only.
    void saltarPagina();
    // A form feed and a line end, to the printer and the file alike; the counter restarts.
    void novaPagina();
    // A control sequence inside a line: to a printer only (the file gets plain text).
    QString controle(const char *sequencia) const;
    int contador = 0;

private:
    void escrever(const QString &texto);
    QByteArray &m_destino;
    bool m_impressora;
    QString m_margem;
    int m_estouro;
    int m_linhasPagina;
};

// One layout: its constants and the lines it prints over the frame.
struct TPlanoRascunho {
    QList<QByteArray> configuracao;  // set-up sequences (printer only)
    bool configurarNormal = true;    // off: the set-up goes only before the authorisation copies
    QString margem;
    int estouro = 0;                 // page overflow of the line writer; 0: none
    int linhasPagina = 0;            // a new page (feed and line end) past this count; 0: none
    bool saltoAposNota = false;      // a feed and line end after every invoice, not between them
    int largura = 129;               // page-break rule and notes
    int larguraRegra = 129;          // payment and totals rules
    int limiteItens = 10;            // 0: no page breaks by items
    int linhaPagamento = 15;
    bool parcelasOitentaColunas = false;  // cells 9, 11, 8 cut, one blank apart, the value with " |"
    // the text after "COND. PAGAMENTO : " (default: the first instalment's charge type)
    std::function<QString(const TNotaRascunho &)> pagamento;
    // lines before the authorisation line (lay0003's title)
    std::function<void(TLinhasRascunho &, const TNotaRascunho &)> abertura;
    std::function<void(TLinhasRascunho &, const TNotaRascunho &, TCopiaRascunho, const QString &hora)> cabecalho;
    std::function<void(TLinhasRascunho &, TCopiaRascunho)> titulos;
    std::function<void(TLinhasRascunho &, const TItemRascunho &, TCopiaRascunho)> item;
    std::function<void(TLinhasRascunho &, const TNotaRascunho &, int itensImpressos)> totais;
    // the notes the layout prints (default: the invoice's order's notes for the invoice)
    std::function<QString(const TNotaRascunho &)> observacao;
    // the whole notes block (default: a blank, " Observacao:", a blank, the wrapped notes)
    std::function<void(TLinhasRascunho &, const TNotaRascunho &)> blocoObservacao;
};

// The condensed layouts: "lay0001" (conflayrascunho 1) and "lay0002" (no house number, the
// consumer of a consumer sale, the item discount).
const TPlanoRascunho &PlanoRascunhoLay0001();
const TPlanoRascunho &PlanoRascunhoLay0002();
// The 80-column layouts: Especial3 (no set-up before the drafts), Especial1, Especial2 (the
// delivery and separation manifest) and lay0003.
const TPlanoRascunho &PlanoRascunhoEspecial1();
const TPlanoRascunho &PlanoRascunhoEspecial2();
const TPlanoRascunho &PlanoRascunhoEspecial3();
const TPlanoRascunho &PlanoRascunhoLay0003();
// The condensed special layouts: Especial4 (one pass per invoice, a new page past 83 lines)
// and Especial5 (subtotal and discount, no authorisation copies).
const TPlanoRascunho &PlanoRascunhoEspecial4();
const TPlanoRascunho &PlanoRascunhoEspecial5();

// The drafts of the invoices, in order, one copy kind: the set-up (printer only), each
// invoice, a form feed between invoices and, to a printer, a final one.
QByteArray TextoRascunhosNF(const TPlanoRascunho &plano, const QList<TNotaRascunho> &notas, TCopiaRascunho copia, bool impressora,
                            const QString &hora);
