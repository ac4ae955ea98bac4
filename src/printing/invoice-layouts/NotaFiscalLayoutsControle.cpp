/*
 * Prints the control invoices of layouts 3, 4, 5 and 7 as plain text. A registered procedure calls
 * ImprimirCom, which opens the output, reads the server time once and runs that layout's writer.
 * The writer sends the printer setup, then loads each invoice, composes it in memory and writes it
 * out in one piece. Layouts 3, 4 and 5 place lines through TLinhasNotaTexto and end an invoice
 * with a form feed on a printer only, while layout 7 keeps its own line counter and writes its
 * form feeds to the file too.
 */
#include "printing/invoice-layouts/NotaFiscalLayoutsControle.h"

#include "printing/invoice-layouts/BlocosNotaControle.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"

#include <functional>

namespace {

// Held as a QChar so that it can be joined to a text line; Cabecalho7 does this, and the character
// passes through the CP1252 encoding unchanged.
const QChar kEscCopia(0x1B);
const QByteArray kAvanco("\x0c", 1);

// Sends nothing when the output is a file, which therefore holds no setup bytes. On a printer each
// sequence is flushed by itself, in the order given.
void Preparar(TSaidaTexto &saida, std::initializer_list<QByteArray> sequencias)
{
    if (!saida.impressora()) return;
    for (const QByteArray &s : sequencias) {
        saida.escrever(s);
        saida.descarregar();
    }
}

// With com79 the value ends at column 47 + 79 = 126, which is also where the item rows of layout 4
// end; without it, at 47 + 49 = 96.
QString TotaisItensControle(int itens, const Decimal &valor, bool com79)
{
    return EsqControle(QStringLiteral("QTDE DE ITENS: ") + NumControle(QStringLiteral("0000"), Decimal(itens)), 47) +
           DirControle(QStringLiteral("VALOR TOTAL: ") + NumControle(QStringLiteral("#,##0.00"), valor), com79 ? 79 : 49);
}

// Layout 5: layout 2 without the customer extras and the discount; the volumes are the
// quantities of the ungrouped items.
void Nota5(const TNotaControle &n, const QTime &hora, TLinhasNotaTexto &l)
{
    // The same options go to the customer part and to the item heading, so that both describe the
    // same form.
    TOpcoesBlocosControle o;
    o.extrasCliente = false;
    EscreverReferenciasControle(n, hora, l);
    EscreverParteControle(n, o, l);
    EscreverParcelasControle(n, l);
    EscreverCabecalhoItensControle(o, l);
    Decimal contagem, avulsos;
    // An item with a group is skipped here because its group gets one line below. The two counters
    // differ: an ungrouped item adds one to contagem and its quantity to avulsos, while a group
    // adds its quantity to contagem alone. Items of 5 and 3 plus a group of 2 give 8 volumes and 1
    // + 1 + 2 = 4 items.
    for (const TItemNotaControle &i : n.itens) {
        if (i.agrupamento > 0) continue;
        l.linha(0, LinhaItemControle(i, 51, false));
        contagem += 1;
        avulsos += i.qtde;
    }
    // The group's key is printed in the product code column, and its unit price is worked out from
    // the group's value and quantity. The widths add up to 126, as in the totals line: 30 + 47 +
    // 49.
    for (const auto &[id, g] : n.grupos) {
        l.linha(0, EsqControle(NumControle(QStringLiteral("#,##0.00"), g.qtde), 12) +
                       EsqControle(g.descricao + QStringLiteral(" ") + g.embalagem + QStringLiteral(" ") + g.legenda, 51) + EsqControle(g.un, 9) +
                       EsqControle(NumControle(QStringLiteral("0000000"), id), 11) + EsqControle(g.ref, 11) +
                       DirControle(NumControle(QStringLiteral("#,##0.00"), UnitarioNotaControle(g.valor, g.qtde)), 13) +
                       DirControle(NumControle(QStringLiteral("#,##0.00"), g.valor), 13) + DirControle(g.cfop, 6));
        contagem += g.qtde;
    }
    l.linha(27, SeparadorNotaTexto());
    l.linha(0, EsqControle(QStringLiteral("QTDE DE VOLUMES: ") + NumControle(QStringLiteral("#0000"), avulsos), 30) +
                   EsqControle(QStringLiteral("QTDE DE ITENS: ") + NumControle(QStringLiteral("0000"), contagem), 47) +
                   DirControle(QStringLiteral("VALOR TOTAL: ") + NumControle(QStringLiteral("#,##0.00"), n.valor), 49));
    l.linha(27, SeparadorNotaTexto());
    EscreverObservacaoControle(n, l);
}

// Layout 3: every item on its own line; before an item, past line 35, a new page (the form
// feed on a printer) repeats the whole header. The item counter runs over the whole invoice.
void Nota3(const TNotaControle &n, const QTime &hora, bool impressora, TLinhasNotaTexto &l)
{
    TOpcoesBlocosControle o;
    // The description width and the centred CFOP have to agree with the arguments 50 and true
    // given to LinhaItemControle below, or the heading drifts away from its columns.
    o.larguraDescricao = 50;
    o.cfopCentrado = true;
    // Kept as one step because the first page and every later one start with the same blocks,
    // instalments included.
    const auto cabecalho = [&] {
        EscreverReferenciasControle(n, hora, l);
        EscreverParteControle(n, o, l);
        EscreverParcelasControle(n, l);
        EscreverCabecalhoItensControle(o, l);
    };
    l.reiniciar();
    cabecalho();
    int itens = 0;
    for (const TItemNotaControle &i : n.itens) {
        // Tested before an item is written, so a new page opens only when an item is there to go
        // on it. At 35 the item still goes on this page; at 36 the page is restarted. itens is
        // left alone, so the total covers all pages.
        if (l.contador() > 35) {
            l.reiniciar(impressora);
            cabecalho();
        }
        l.linha(0, LinhaItemControle(i, 50, true));
        ++itens;
    }
    l.linha(27, SeparadorNotaTexto());
    l.linha(0, TotaisItensControle(itens, n.valor, true));
    EscreverObservacaoControle(n, l);
}

// Layout 4: one copy of the compact body (lines counted from 1 for each copy).
void Copia4(const TNotaControle &n, const QTime &hora, TLinhasNotaTexto &l)
{
    // Restarting the count lets the second copy use the same fixed line numbers as the first,
    // although both go into the same buffer.
    l.reiniciar();
    l.linha(1, EsqControle(QStringLiteral("PEDIDO: ") + NumControle(QStringLiteral("0000000"), n.pedido), 30) +
                   EsqControle(QStringLiteral("CONTROLE: ") + NumControle(QStringLiteral("000000"), n.nfnum), 30) +
                   EsqControle(QStringLiteral("Operacao: ") + n.operacao + QStringLiteral("-") + n.operacaoDescricao, 60));
    l.linha(3, EsqControle(QStringLiteral("DATA DE EMISSAO: ") + DataControle(n.emissao), 30) +
                   EsqControle(QStringLiteral("HORA: ") + hora.toString(QStringLiteral("hh:mm:ss")), 30) +
                   EsqControle(QStringLiteral("CARREGAMENTO: ") + NumControle(QStringLiteral("0000000"), n.carregamento), 30) +
                   EsqControle(QStringLiteral("PESO: ") + NumControle(QStringLiteral("#,##0.00"), n.peso), 20));
    l.linha(5, QStringLiteral("VENDEDOR: ") + n.vendedor + QStringLiteral(" - ") + n.vendedorFantasia);
    l.linha(7, EsqControle(QStringLiteral("CLIENTE: ") + NumControle(QStringLiteral("000000000"), n.parceiro) + QStringLiteral(" - ") + n.pardes, 65) +
                   EsqControle(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(n.cnpj), 60));
    l.linha(8, EsqControle(QStringLiteral("NOME FANTASIA: ") + n.fantasia, 65) + EsqControle(QStringLiteral("I.E.: ") + n.ie, 60));
    l.linha(9, EsqControle(QStringLiteral("ENDERECO: ") + n.rua + QStringLiteral(" ") + n.bairro, 65) +
                   EsqControle(QStringLiteral("CIDADE: ") + n.municipio + QStringLiteral("-") + n.uf, 49) + EsqControle(QStringLiteral("CEP: ") + n.cep, 14, true));
    l.linha(10, EsqControle(QStringLiteral("FONE: ") + n.fone, 65) +
                    EsqControle(QStringLiteral("LOCALIDADE: ") + n.localidade + QStringLiteral(" - ") + n.localidadeDescricao, 60, true));
    EscreverParcelasControle(n, l, 12);
    TOpcoesBlocosControle o;
    o.cfopCentrado = true;
    EscreverCabecalhoItensControle(o, l);   // the heading and its blank line
    int itens = 0;
    // Every item gets a line, with three decimals in the quantity. No page break is made here,
    // unlike in layouts 3 and 7.
    for (const TItemNotaControle &i : n.itens) {
        l.linha(0, EsqControle(NumControle(QStringLiteral("#,##0.000"), i.qtde), 12) + EsqControle(i.prodes, 51) + EsqControle(i.un, 9) +
                       EsqControle(NumControle(QStringLiteral("0000000"), i.procod), 11) + EsqControle(i.proref, 11) +
                       DirControle(NumControle(QStringLiteral("#,##0.00"), UnitarioNotaControle(i.vt, i.qtde)), 13) +
                       DirControle(NumControle(QStringLiteral("#,##0.00"), i.vt), 13) + CenControle(i.cfop, 6));
        ++itens;
    }
    l.linha(35, SeparadorNotaTexto());
    l.linha(0, TotaisItensControle(itens, n.valor, true));
    l.linha(0, QString());
    l.linha(0, QString());
    l.linha(0, QStringLiteral(" Observacao:"));
    l.linha(0, QString());
    // At most three wrapped lines of the observation are printed; the rest of a longer one is left
    // out of the copy.
    const QStringList nota = QuebrarTexto(n.obs + QStringLiteral("\r\n"), 131, true, false);
    for (int k = 0; k < nota.size() && k < 3; ++k) l.linha(0, nota.at(k));
    l.linha(42, RepetirCaractere(QLatin1Char('.'), 127));
    l.linha(0, QString());
}

// Layout 7's writer: lines as they stand (no margin); the counter follows the Part's count,
// not the lines written.
class TLinhas7 {
public:
    // conta is what the line is charged to the page, not a number of lines: 0 writes it without
    // moving the counter, and a larger value lets one line stand for a whole block.
    void linha(const QString &t, int conta = 1)
    {
        m_dados += CodificarCP1252(t) + "\r\n";
        m_contador += conta;
    }
    // Appends the bytes with no encoding, line break or count; used for the form feed between
    // pages.
    void bytes(const QByteArray &b) { m_dados += b; }
    int contador() const { return m_contador; }
    void zerar() { m_contador = 0; }
    const QByteArray &dados() const { return m_dados; }

private:
    QByteArray m_dados;
    int m_contador = 0;
};

// Starts a page by clearing the counter. The first six lines are charged nothing and the seventh 8
// for the whole block, so the header costs 8, or 9 when the supply line is printed.
void Cabecalho7(const TNotaControle &n, const QTime &hora, TLinhas7 &l)
{
    l.zerar();
    l.linha(EsqControle(QStringLiteral("PEDIDO: ") + NumControle(QStringLiteral("0000000"), n.pedido), 67) +
                EsqControle(QStringLiteral("DATA DE EMISSAO: ") + DataControle(n.emissao), 45) + QStringLiteral("HORA: ") + hora.toString(QStringLiteral("hh:mm:ss")),
            0);
    l.linha(EsqControle(QStringLiteral("Op: ") + n.operacao + QStringLiteral("-") + n.operacaoDescricao, 67, true) +
                EsqControle(QStringLiteral("CARREGAMENTO: ") + NumControle(QStringLiteral("0000000"), n.carregamento), 45) + QStringLiteral("PESO: ") +
                NumControle(QStringLiteral("#,##0.00"), n.peso),
            0);
    l.linha(EsqControle(QStringLiteral("VENDEDOR: ") + n.vendedor + QStringLiteral(" - ") + n.vendedorFantasia, 67, true) +
                EsqControle(QStringLiteral("CONTROLE: ") + NumControle(QStringLiteral("000000"), n.nfnum), 48),
            0);
    l.linha(QStringLiteral(" "), 0);
    l.linha(EsqControle(QStringLiteral("CLIENTE: ") + NumControle(QStringLiteral("000000000"), n.parceiro), 20, true) +
                EsqControle(QStringLiteral(" - ") + n.pardes, 47, true) + EsqControle(QStringLiteral("ENDERECO: ") + n.rua, 30, true) + QStringLiteral(" ") + n.bairro,
            0);
    l.linha(EsqControle(QStringLiteral("NOME FANTASIA: ") + n.fantasia, 67) + EsqControle(QStringLiteral("CIDADE: ") + n.municipio, 15, true) +
                EsqControle(QStringLiteral("-") + n.uf, 10) + EsqControle(QStringLiteral("CEP: ") + n.cep, 15) + EsqControle(QStringLiteral("FONE: ") + n.fone, 23),
            0);
    l.linha(EsqControle(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(n.cnpj), 37) + EsqControle(QStringLiteral("I.E.: ") + n.ie, 30) +
                QStringLiteral("LOCALIDADE: ") + n.localidade + QStringLiteral(" - ") + n.localidadeDescricao,
            8);
    // the stock-keeping line's 1/8 inch is taken back to the form's 1/6 inch at once
    if (!n.responsavelAbastecimento.isEmpty())
        l.linha(QStringLiteral("RESP. ABAST.: ") + n.responsavelAbastecimento + QString(kEscCopia) + QStringLiteral("0") + QString(kEscCopia) + QStringLiteral("2"));
}

// Its three lines are charged together on the last one. With the header that makes 8 + 3 = 11
// before the first item of a later page.
void CabecalhoItens7(TLinhas7 &l)
{
    l.linha(SeparadorNotaTexto(), 0);
    l.linha(EsqControle(QStringLiteral("QUANTIDADE"), 12) + EsqControle(QStringLiteral("DESCRICAO"), 51) + EsqControle(QStringLiteral("UNIDADE"), 9) +
                EsqControle(QStringLiteral("CODIGO"), 11) + EsqControle(QStringLiteral("REFERENCIA"), 11) + DirControle(QStringLiteral("PR.UNIT."), 13) +
                DirControle(QStringLiteral("PR.TOTAL"), 13) + CenControle(QStringLiteral("CFOP"), 6),
            0);
    l.linha(QStringLiteral(" "), 3);
}

// The payment block is written here and not in Cabecalho7, so it appears on the first page only.
// It costs 2 plus one for each instalment line.
void Nota7(const TNotaControle &n, const QTime &hora, TLinhas7 &l)
{
    Cabecalho7(n, hora, l);
    l.linha(QStringLiteral(" "), 0);
    l.linha(QStringLiteral("COND. PAGAMENTO"), 0);
    l.linha(SeparadorNotaTexto(), 2);
    for (const QString &t : LinhasParcelasControle(n, 3)) l.linha(t);
    CabecalhoItens7(l);
    int itens = 0;
    for (const TItemNotaControle &i : n.itens) {
        // The page is full at 27. A later page starts its items at 11 and so takes 16 of them; the
        // first one starts at 8 + 2 + 3 = 13 plus the instalment lines, which leaves 14 without
        // any. The supply line costs one item on either.
        if (l.contador() >= 27) {
            l.linha(RepetirCaractere(QLatin1Char('-'), 127), 0);
            // The form feed is part of the invoice's own bytes, so a file gets the page break as
            // well. Cabecalho7 then has to clear the counter, or the next item would break the
            // page again.
            l.bytes("\x0c\r\n");
            Cabecalho7(n, hora, l);
            CabecalhoItens7(l);
        }
        l.linha(LinhaItemControle(i, 51, true, false));
        ++itens;
    }
    l.linha(SeparadorNotaTexto(), 0);
    l.linha(TotaisItensControle(itens, n.valor, true), 2);
    l.linha(QStringLiteral(" "), 0);
    l.linha(QStringLiteral(" Observacao:"), 2);
    // The whole observation is written, however many lines it wraps to, where layout 4 stops after
    // three. The counter is no longer consulted at this point.
    for (const QString &s : QuebrarTexto(n.obs + QStringLiteral("\r\n"), 131, true, false)) l.linha(s);
}

// Runs one layout from opening to closing the output. It has no false result: a failure leaves as
// an exception, so true means that the writer finished and the output was closed.
bool ImprimirCom(const QList<int> &notas, const QString &impressora, const QString &arquivo, int layout,
                 const std::function<void(const QList<int> &, const QTime &, TSaidaTexto &)> &escrever)
{
    // A name of blanks counts as missing. The check comes before the output is opened, so nothing
    // has been written when it throws.
    if (impressora.trimmed().isEmpty())
        throw Excecao(QStringLiteral("O layout %1 não tem impressora configurada. Informe a impressora do layout e imprima novamente.").arg(layout));
    auto saida = AbrirSaidaTexto(impressora, arquivo);
    // The time is read once and given to the writer, so every invoice of the run shows the same
    // hour.
    escrever(notas, DataHoraServidor().time(), *saida);
    saida->fechar();
    return true;
}

} // namespace

// The execution object lives outside the loop and is handed to every load, so it is shared by the
// whole run, while the line buffer is new for each invoice. Each one is flushed with its form feed
// before the next is loaded.
void EscreverNotasFiscaisLayout5(const QList<int> &notas, const QTime &hora, TSaidaTexto &saida)
{
    Preparar(saida, {QByteArray("\x1bx\x00", 3), QByteArray("\x1bP", 2), QByteArray("\x1b\x0f", 2), QByteArray("\x1b" "0", 2)});
    TExecucaoNotaControle ex;
    for (int nf : notas) {
        TLinhasNotaTexto l;
        Nota5(CarregarNotaControle(nf, ex), hora, l);
        saida.escrever(l.dados());
        if (saida.impressora()) {
            saida.escrever(kAvanco);
            saida.descarregar();
        }
    }
}

void EscreverNotasFiscaisLayout3(const QList<int> &notas, const QTime &hora, TSaidaTexto &saida)
{
    Preparar(saida, {QByteArray("\x1bx\x00", 3), QByteArray("\x1bP", 2), QByteArray("\x1b\x0f", 2), QByteArray("\x1b" "0", 2), QByteArray("\x1bO", 2),
                     QByteArray("\x1b" "C,", 3)});
    TExecucaoNotaControle ex;
    for (int nf : notas) {
        TLinhasNotaTexto l;
        // The printer flag goes into the layout itself because its page breaks inside an invoice
        // feed the paper on a printer only.
        Nota3(CarregarNotaControle(nf, ex), hora, saida.impressora(), l);
        saida.escrever(l.dados());
        if (saida.impressora()) {
            saida.escrever(kAvanco);
            saida.descarregar();
        }
    }
}

void EscreverNotasFiscaisLayout4(const QList<int> &notas, const QTime &hora, TSaidaTexto &saida)
{
    Preparar(saida, {QByteArray("\x1bx\x00", 3), QByteArray("\x1bP", 2), QByteArray("\x1b\x0f", 2), QByteArray("\x1b" "0", 2), QByteArray("\x1b" "CX", 3)});
    TExecucaoNotaControle ex;
    for (int nf : notas) {
        // Loaded once and used for both copies, which are therefore identical. The form feed comes
        // after the second, so the two go out on the same page.
        const TNotaControle n = CarregarNotaControle(nf, ex);
        TLinhasNotaTexto l;
        Copia4(n, hora, l);
        Copia4(n, hora, l);
        saida.escrever(l.dados());
        if (saida.impressora()) {
            saida.escrever(kAvanco);
            saida.descarregar();
        }
    }
}

void EscreverNotasFiscaisLayout7(const QList<int> &notas, const QTime &hora, TSaidaTexto &saida)
{
    // The setup chooses the 1/6 inch spacing that the supply line in Cabecalho7 restores at its
    // end; if one changes, the other must follow. The lengths are explicit because the first
    // sequence ends in a zero byte.
    Preparar(saida, {QByteArray("\x1bx\x00", 3), QByteArray("\x1bM", 2), QByteArray("\x1b\x0f", 2), QByteArray("\x1b" "2", 2), QByteArray("\x1bO", 2),
                     QByteArray("\x1b" "C!", 3)});
    TExecucaoNotaControle ex;
    for (int nf : notas) {
        TLinhas7 l;
        Nota7(CarregarNotaControle(nf, ex), hora, l);
        saida.escrever(l.dados());
        // every invoice ends with a form feed and a line break, in the file too
        saida.escrever(QByteArray("\x0c\r\n", 3));
        saida.descarregar();
    }
}

// Each procedure ignores the code it is called with and passes its own number, so that number
// stands both in the registration and in the call. The file name is captured by value because the
// procedures outlive this function. Layouts 3, 4 and 5 share Pedido.txt, while 7 writes to
// Nota.txt.
void RegistrarNotaFiscalLayoutsControle()
{
    const auto pedido = QStringLiteral("Pedido.txt");
    RegistrarNotaFiscalTexto(5, [pedido](int, const QList<int> &notas, const QString &impressora) {
        return ImprimirCom(notas, impressora, pedido, 5, &EscreverNotasFiscaisLayout5);
    });
    RegistrarNotaFiscalTexto(3, [pedido](int, const QList<int> &notas, const QString &impressora) {
        return ImprimirCom(notas, impressora, pedido, 3, &EscreverNotasFiscaisLayout3);
    });
    RegistrarNotaFiscalTexto(4, [pedido](int, const QList<int> &notas, const QString &impressora) {
        return ImprimirCom(notas, impressora, pedido, 4, &EscreverNotasFiscaisLayout4);
    });
    RegistrarNotaFiscalTexto(7, [](int, const QList<int> &notas, const QString &impressora) {
        return ImprimirCom(notas, impressora, QStringLiteral("Nota.txt"), 7, &EscreverNotasFiscaisLayout7);
    });
}
