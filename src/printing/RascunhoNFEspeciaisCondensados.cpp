// The condensed special draft layouts: Especial4 (each invoice in one pass, a new page past
// 83 lines without the header again, the volume count) and Especial5 (a wide two-column
// header, subtotal and discount, two lines of notes).
#include "printing/RascunhoNFTexto.h"

#include "framework/data/FormatoCampo.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"
#include "printing/LinhasTexto.h"

namespace rascunho_especiais {

// Pads on the "e" side to w columns; D and C do the same for "d" and "c", and cortar is handed on.
// Headings and item rows are built from these calls, so a column's width has to change in both at
// once to stay aligned.
QString E(const QString &t, int w, bool cortar) { return AlinharTexto(t, w, QStringLiteral("e"), cortar); }
QString D(const QString &t, int w, bool cortar) { return AlinharTexto(t, w, QStringLiteral("d"), cortar); }
QString C(const QString &t, int w, bool cortar) { return AlinharTexto(t, w, QStringLiteral("c"), cortar); }
// The width is a minimum: Z(42, 7) gives 0000042, while a number of eight digits keeps all eight
// and makes the field wider.
QString Z(int valor, int casas) { return QStringLiteral("%1").arg(valor, casas, 10, QLatin1Char('0')); }
// An invalid date gives an empty text, so the label is printed with nothing after it.
QString Data(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// The first entry needs its explicit length because it ends in a zero byte, where a plain C string
// would stop. The split literals are needed too: "0" and "C" are hex digits, and joined to \x1b
// they would be read as part of the escape.
const QList<QByteArray> kCondensado = {QByteArray("\x1bx\x00", 3), QByteArray("\x1bP"), QByteArray("\x1b\x0f"), QByteArray("\x1b" "0"),
                                       QByteArray("\x1b" "C,")};

// Especial4 -------------------------------------------------------------------------------

void Cabecalho4(TLinhasRascunho &l, const TNotaRascunho &n, const QString &hora)
{
    // These fields are padded without the cut, so a long value moves the rest of the line to the
    // right instead of losing characters. An invoice without an order row shows the order's
    // default number filled with zeros.
    l.linha(E(QStringLiteral("PEDIDO: ") + Z(n.pedido, 7), 30, false) + E(QStringLiteral("CONTROLE: ") + Z(n.numero, 6), 25, false) +
                E(QStringLiteral("DATA DE EMISSAO: ") + Data(n.emissao), 30, false) + QLatin1Char(' ') + hora,
            1);
    l.linha(QStringLiteral("OPERACAO : ") + n.descricaoOperacao, 3);
    // Prints the order's loading, not the nfcarcod by which the invoices are sorted.
    l.linha(E(QStringLiteral("CARREGAMENTO: ") + Z(n.carregamentoPedido, 7), 30, false) + QStringLiteral("PESO: ") + Moeda(n.pesoBruto), 4);
    l.linha(QStringLiteral("VENDEDOR: ") + QString::number(n.vendedor) + QStringLiteral(" - ") + n.nomeVendedor, 6);
    const TClienteRascunho &c = n.cliente;
    // The control sent here stays in force for the customer block until the one at the end of the
    // locality line, which is the same sequence that kCondensado sends at the start.
    l.linha(l.controle("\x1b" "2") + QStringLiteral("CLIENTE: ") + Z(c.codigo, 9) + QStringLiteral(" - ") + c.nome, 8);
    l.linha(QStringLiteral("NOME FANTASIA: ") + c.fantasia);
    l.linha(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(c.cnpjCpf) + QStringLiteral("       I.E.: ") + c.inscricao);
    // Code 0 means no guarantor, as the reader fills these fields only when the party row exists.
    // The extra line pushes the rest of the block down by one.
    if (n.avalista != 0)
        l.linha(QStringLiteral("Avalista: ") + n.nomeAvalista + QStringLiteral(" - ") + n.documentoAvalista + QStringLiteral("  codigo: ") +
                QString::number(n.avalista));
    l.linha(QStringLiteral("ENDERECO: ") + c.rua + QLatin1Char(' ') + c.bairro);
    l.linha(QStringLiteral("CIDADE: ") + c.municipio + QLatin1Char('-') + c.uf + QStringLiteral("    CEP: ") + c.cep + QStringLiteral("    FONE: ") +
            c.fone);
    // The closing control belongs to this line because it is printed for every invoice, while the
    // line after it is optional.
    l.linha(QStringLiteral("LOCALIDADE: ") + QString::number(n.localidade) + QStringLiteral(" - ") + n.descricaoLocalidade + l.controle("\x1b" "0"));
    if (!n.responsavelAbastecimento.isEmpty())
        l.linha(QStringLiteral("RESP. ABAST.: ") + n.responsavelAbastecimento + l.controle("\x1b" "0"));
}

void Titulos4(TLinhasRascunho &l, TCopiaRascunho copia)
{
    // The widths 12, 52, 9, 11 and 11 are those of Item4; with the two price columns of 15 the row
    // takes 125 of the 129 columns.
    QString t = E(QStringLiteral("QUANTIDADE"), 12, false) + E(QStringLiteral("DESCRICAO"), 52, false) + E(QStringLiteral("UNIDADE"), 9, false) +
                E(QStringLiteral("CODIGO"), 11, false) + E(QStringLiteral("REFERENCIA"), 11, false);
    if (copia == TCopiaRascunho::Normal) t += D(QStringLiteral("PR.UNIT."), 15, false) + D(QStringLiteral("PR.TOTAL"), 15, false);
    // Placed relative to the current count because the header varies in length with the guarantor
    // and supply lines; a fixed row could fall inside it.
    l.linha(t, l.contador + 2);
}

void Item4(TLinhasRascunho &l, const TItemRascunho &i, TCopiaRascunho copia)
{
    // The part common to both kinds of copy. Here the texts are cut to their columns, so a long
    // description can't push the unit and the code out of place.
    const QString resto = E(i.descricao, 52, true) + E(i.unidade, 9, true) + E(Z(i.produto, 7), 11, true) + E(i.referencia, 11, true);
    // Ten columns aligned to the right plus two blanks make the same 12 as the quantity of the
    // priced row, so the description starts in the same column on both copies.
    if (copia == TCopiaRascunho::Autorizacao) l.linha(D(Moeda(i.quantidade), 10, true) + QStringLiteral("  ") + resto);
    else l.linha(E(Moeda(i.quantidade), 12, true) + resto + D(Moeda(i.unitarioNota), 15, true) + D(Moeda(i.totalVendido), 15, true));
}

void Totais4(TLinhasRascunho &l, const TNotaRascunho &n, int itens)
{
    l.linha(RepetirCaractere(u'=', 129), 27);
    // Takes the item count from the caller, unlike Totais5, which counts the list of the invoice.
    l.linha(E(QStringLiteral("QTDE DE ITENS: ") + Z(itens, 4), 47, false) +
            E(QStringLiteral("QTDE DE VOL: ") + FormatarNumero(QStringLiteral("0000"), n.volumes), 30, false) +
            D(QStringLiteral("VALOR TOTAL: ") + Moeda(n.valorTotal), 49, false));
}

void Observacao4(TLinhasRascunho &l, const TNotaRascunho &n)
{
    l.linha(QStringLiteral(" "));
    l.linha(QStringLiteral(" "));
    l.linha(QStringLiteral(" Observacao:"));
    l.linha(QStringLiteral(" "));
    // Prints every wrapped line, however many there are, where Observacao5 stops at two. The text
    // is the order's untrimmed note.
    for (const QString &x : QuebrarTexto(n.observacaoPedido, 131, true, false)) l.linha(x);
}

// Especial5 -------------------------------------------------------------------------------

void Cabecalho5(TLinhasRascunho &l, const TNotaRascunho &n)
{
    // The date has no time of its own, so " 00:00" is fixed text, added only to a valid date.
    // Label and value take 17 + 16 = 33 characters and fit the 35 columns without being cut.
    l.linha(E(QStringLiteral("PEDIDO:"), 12, true) + E(Z(n.pedido, 7), 12, true) +
                E(QStringLiteral("DATA DE EMISSAO: ") + (n.emissao.isValid() ? n.emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00") : QString()),
                  35, true) +
                E(QStringLiteral("CONTROLE: ") + Z(n.numero, 6), 20, true) +
                E(QStringLiteral("OPERACAO : ") + QString::number(n.operacao) + QLatin1Char(' ') + n.descricaoOperacao, 59, true),
            1);
    l.linha(E(QStringLiteral("VENDEDOR:"), 12, true) + E(n.nomeVendedor + QStringLiteral(" - ") + QString::number(n.vendedor), 60, true));
    const TClienteRascunho &c = n.cliente;
    // The nickname recorded on the order replaces the registered name; the code printed beside it
    // is still that of the customer.
    const QString nome = n.apelido.isEmpty() ? c.nome : n.apelido;
    l.linha(E(QStringLiteral("CLIENTE:"), 12, true) + E(nome + QStringLiteral(" - ") + QString::number(c.codigo), 60, true) +
            E(QStringLiteral("Fantasia:"), 11, true) + E(c.fantasia, 40, true));
    // Repeats the widths 12, 60, 11 and 40 of the customer line so that the second column of
    // labels lines up.
    l.linha(E(QStringLiteral("CNPJ/CPF.:"), 12, true) + E(FormatarCPFCNPJ(c.cnpjCpf), 60, true) + E(QStringLiteral("I.E.:"), 11, true) +
            E(c.inscricao, 40, true));
    l.linha(E(QStringLiteral("ENDERECO:"), 12, true) + E(c.rua + QLatin1Char(' ') + c.bairro, 100, true));
    l.linha(E(QStringLiteral("CIDADE:"), 12, true) + E(c.municipio + QLatin1Char('-') + c.uf, 40, true) +
            E(QStringLiteral("CEP:") + c.cep + QStringLiteral(" FONE: ") + c.fone, 40, true) + E(QStringLiteral("LOCALIDADE:"), 12, true) +
            E(QString::number(n.localidade) + QStringLiteral(" - ") + n.descricaoLocalidade, 40, true));
    if (!n.responsavelAbastecimento.isEmpty()) l.linha(QStringLiteral("RESP. ABAST.: ") + n.responsavelAbastecimento);
}

// The kind of copy is received because the plan's slot passes it, but it changes nothing: this
// layout shows prices on every copy. The widths add up to 129, the length of the rule.
void Titulos5(TLinhasRascunho &l, TCopiaRascunho)
{
    l.linha(D(QStringLiteral("QTDE  "), 7, false) + E(QStringLiteral("DESCRICAO"), 82, false) + C(QStringLiteral("UN"), 5, false) +
            E(QStringLiteral("CODIGO"), 11, false) + D(QStringLiteral("PR.UNIT."), 12, false) + D(QStringLiteral("PR.TOTAL"), 12, false));
}

void Item5(TLinhasRascunho &l, const TItemRascunho &i, TCopiaRascunho)
{
    // Five columns and two blanks match the 7 of the quantity heading. The total is computed from
    // the sale price, not taken from i.total, so the rows add up to the subtotal of Totais5. The
    // multiplication uses the full quantity, even where the whole-number format hides its
    // decimals.
    l.linha(D(FormatarNumero(QStringLiteral("#,##0"), i.quantidade), 5, true) + QStringLiteral("  ") + E(i.descricao, 82, true) +
            C(i.unidade, 5, true) + E(Z(i.produto, 7), 11, true) + D(Moeda(i.unitario), 12, true) + D(Moeda(i.unitario * i.quantidade), 12, true));
}

void Totais5(TLinhasRascunho &l, const TNotaRascunho &n, int)
{
    // the sums of the invoice's items: the subtotal at the sale price, the discount against
    // the invoiced value (negative when the invoice is above the sale price)
    Decimal subtotal, desconto;
    // An item of 10 at 5.00 invoiced at 45.00 adds 50.00 to the subtotal and 5.00 to the discount;
    // invoiced at 55.00 it adds -5.00 to the discount.
    for (const TItemRascunho &i : n.itens) {
        subtotal += i.unitario * i.quantidade;
        desconto += i.quantidade * i.unitario - i.total;
    }
    l.linha(RepetirCaractere(u'=', 129), 36);
    // The five fields, four of 25 and one of 29, fill exactly the 129 columns of the rule above.
    l.linha(E(QStringLiteral("QTDE DE ITENS: ") + Z(int(n.itens.size()), 4), 25, true) +
            E(QStringLiteral("PESO TOTAL: ") + Moeda(n.pesoBruto), 25, true) + D(QStringLiteral("SUB TOTAL: ") + Moeda(subtotal), 25, false) +
            D(QStringLiteral("DESCONTO: ") + Moeda(desconto), 25, false) + D(QStringLiteral("VALOR TOTAL: ") + Moeda(n.valorTotal), 29, false));
}

void Observacao5(TLinhasRascunho &l, const TNotaRascunho &n)
{
    // The label is wrapped together with the note, so it uses up room on the first line only.
    const QStringList linhas = QuebrarTexto(QStringLiteral("Observacao: ") + n.observacaoPedido, 129, true, false);
    // The minimum covers a text that wraps to fewer than two lines; whatever goes beyond the
    // second is not printed.
    for (qsizetype i = 0; i < qMin<qsizetype>(2, linhas.size()); ++i) l.linha(linhas[i]);
}

} // namespace rascunho_especiais

// The plan is built on the first call and the same object is returned from then on, so callers may
// keep the reference. It copies kCondensado, a global of this file, so the first call has to come
// after static initialisation.
const TPlanoRascunho &PlanoRascunhoEspecial4()
{
    using namespace rascunho_especiais;
    static const TPlanoRascunho plano = [] {
        TPlanoRascunho p;
        p.configuracao = kCondensado;
        p.margem = QString(8, u' ');
        p.linhasPagina = 83;
        p.saltoAposNota = true;
        p.largura = 129;
        p.larguraRegra = 129;
        p.limiteItens = 0;
        p.linhaPagamento = 15;
        // The lambda adapts the header to the slot's signature, dropping the kind of copy; the
        // functions below already have the right parameters and are given by address.
        p.cabecalho = [](TLinhasRascunho &l, const TNotaRascunho &n, TCopiaRascunho, const QString &hora) { Cabecalho4(l, n, hora); };
        p.titulos = &Titulos4;
        p.item = &Item4;
        p.totais = &Totais4;
        p.blocoObservacao = &Observacao4;
        return p;
    }();
    return plano;
}

const TPlanoRascunho &PlanoRascunhoEspecial5()
{
    using namespace rascunho_especiais;
    static const TPlanoRascunho plano = [] {
        TPlanoRascunho p;
        p.configuracao = kCondensado;
        p.margem = QStringLiteral(" ");
        p.estouro = 43;
        p.largura = 129;
        p.larguraRegra = 129;
        p.limiteItens = 27;
        p.linhaPagamento = 7;
        // Drops the time as well as the kind of copy, as this header prints neither.
        p.cabecalho = [](TLinhasRascunho &l, const TNotaRascunho &n, TCopiaRascunho, const QString &) { Cabecalho5(l, n); };
        p.titulos = &Titulos5;
        p.item = &Item5;
        p.totais = &Totais5;
        p.blocoObservacao = &Observacao5;
        return p;
    }();
    return plano;
}
