/*
 * Turns a list of invoices into the bytes of their text drafts, for a printer or for a file.
 * TextoRascunhosNF emits the set-up and the feeds around the invoices, and Nota runs each one
 * through header, items, totals and notes, calling the functions held in the plan for whatever
 * differs by layout. Text lines go through TLinhasRascunho, whose counter turns requested line
 * numbers into blank filler lines. That counter must restart with every header, because the
 * positions count from the top of the page. The condensed layouts lay0001 and lay0002 are defined
 * here as one plan with a flag.
 */
#include "printing/RascunhoNFTexto.h"

#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "printing/LinhasTexto.h"

namespace {

// The literal is split because "2" and "0" are hexadecimal digits and would otherwise be taken
// into the escape. In ESC/P these select line spacings of 1/6 and 1/8 inch.
const char kEsc2[] = "\x1b" "2";
const char kEsc0[] = "\x1b" "0";

QString Zeros(int valor, int casas) { return QStringLiteral("%1").arg(valor, casas, 10, QLatin1Char('0')); }
QString Data(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// The payment block: the first instalment's charge type on the payment line, a rule, the
// instalments four to a line, a rule.
void Pagamento(const TPlanoRascunho &plano, TLinhasRascunho &l, const TNotaRascunho &nota)
{
    const QString tipo = plano.pagamento ? plano.pagamento(nota)
                                         : (nota.parcelas.isEmpty() ? QString() : nota.parcelas.first().tipoCobranca);
    l.linha(QStringLiteral("COND. PAGAMENTO : ") + tipo, plano.linhaPagamento);
    l.linha(RepetirCaractere(u'=', plano.larguraRegra));
    // Without instalments the block ends after its first rule.
    if (nota.parcelas.isEmpty()) return;
    const bool oitenta = plano.parcelasOitentaColunas;
    const QString separador = oitenta ? QStringLiteral(" ") : QStringLiteral("        ");
    const int larguras[3] = {oitenta ? 9 : 11, 11, 8};
    QString atual;
    int celulas = 0;
    for (const TParcelaRascunho &p : nota.parcelas) {
        // The separator goes only between cells, so a line neither starts nor ends with it.
        if (celulas > 0) atual += separador;
        atual += AlinharTexto(QString::number(p.titulo) + QLatin1Char('-') + QString::number(p.parcela), larguras[0], QStringLiteral("e"), oitenta);
        atual += AlinharTexto(Data(p.vencimento), larguras[1], QStringLiteral("e"), oitenta);
        atual += AlinharTexto(Moeda(p.valor) + (oitenta ? QStringLiteral(" |") : QString()), larguras[2], QStringLiteral("e"), oitenta);
        if (++celulas == 4) {
            l.linha(atual);
            atual.clear();
            celulas = 0;
        }
    }
    // Six instalments give a line of four and a line of two. After a multiple of four nothing is
    // pending and a blank line is written instead, so eight take three lines, just as nine do.
    l.linha(atual.isEmpty() ? QStringLiteral(" ") : atual);
    l.linha(RepetirCaractere(u'=', plano.larguraRegra));
}

void Cabecalho(const TPlanoRascunho &plano, TLinhasRascunho &l, const TNotaRascunho &nota, TCopiaRascunho copia, const QString &hora)
{
    // saltarPagina leaves the counter alone, so this reset is what makes the fixed positions count
    // from the top of the new page when Nota repeats the header.
    l.contador = 0;
    if (plano.abertura) plano.abertura(l, nota);
    if (copia == TCopiaRascunho::Autorizacao) l.linha(QStringLiteral("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA"), 1);
    plano.cabecalho(l, nota, copia, hora);
    if (copia == TCopiaRascunho::Normal) Pagamento(plano, l, nota);
    plano.titulos(l, copia);
    l.linha(QStringLiteral(" "));
}

// Each invoice gets its own line writer over the shared output, so counter and margin start
// afresh. impressos runs across the pages for the totals, while itemPagina restarts at every
// break.
void Nota(const TPlanoRascunho &plano, QByteArray &saida, bool impressora, const TNotaRascunho &nota, TCopiaRascunho copia, const QString &hora)
{
    TLinhasRascunho l(saida, impressora, plano.margem, plano.estouro, plano.linhasPagina);
    Cabecalho(plano, l, nota, copia, hora);
    int itemPagina = 1;
    int impressos = 0;
    const int quantidade = int(nota.itens.size());
    for (const TItemRascunho &item : nota.itens) {
        // The break comes before the item numbered limiteItens on the page. With a limit of 10,
        // twelve items print as 9 and 3, and twenty as 9, 9 and 2. An invoice of exactly 10 items
        // is exempt and stays on one page.
        if (plano.limiteItens > 0 && quantidade != plano.limiteItens && itemPagina >= plano.limiteItens) {
            l.linha(RepetirCaractere(u'-', plano.largura));
            l.saltarPagina();
            Cabecalho(plano, l, nota, copia, hora);
            itemPagina = 1;
        }
        plano.item(l, item, copia);
        ++impressos;
        ++itemPagina;
    }
    plano.totais(l, nota, impressos);
    // A layout with its own notes block replaces the whole default block, so plano.observacao is
    // not consulted here.
    if (plano.blocoObservacao) {
        plano.blocoObservacao(l, nota);
        return;
    }
    // the notes block
    l.linha(QStringLiteral(" "));
    l.linha(QStringLiteral(" Observacao:"));
    l.linha(QStringLiteral(" "));
    const QString observacao = plano.observacao ? plano.observacao(nota) : nota.observacao;
    for (const QString &linha : QuebrarTexto(observacao, plano.largura, true, false)) l.linha(linha);
}

// lay0001 ---------------------------------------------------------------------------------

// lay0002 prints no house number and, for a consumer sale, the consumer's name and document.
void CabecalhoCondensado(TLinhasRascunho &l, const TNotaRascunho &n, const QString &hora, bool lay0002)
{
    // The columns are padded but not cut, so an over-long value shifts the rest of the line
    // instead of losing digits.
    l.linha(AlinharTexto(QStringLiteral("PEDIDO: ") + Zeros(n.pedido, 7), 30, QStringLiteral("e"), false) +
                AlinharTexto(QStringLiteral("CONTROLE: ") + Zeros(n.numero, 6), 25, QStringLiteral("e"), false) +
                AlinharTexto(QStringLiteral("DATA DE EMISSAO: ") + Data(n.emissao), 30, QStringLiteral("e"), false) + QLatin1Char(' ') + hora,
            1);
    l.linha(QStringLiteral("OPERACAO : ") + DigitoClasseOperacao(n.statusOperacao) + QLatin1Char(' ') + n.descricaoOperacao, 3);
    l.linha(AlinharTexto(QStringLiteral("CARREGAMENTO: ") + Zeros(n.carregamento, 7), 30, QStringLiteral("e"), false) + QStringLiteral("PESO: ") +
                Moeda(n.pesoBruto),
            4);
    l.linha(QStringLiteral("VENDEDOR: ") + QString::number(n.vendedor) + QStringLiteral(" - ") + n.nomeVendedor, 6);
    const TClienteRascunho &c = n.cliente;
    if (lay0002 && !n.nomeConsumidor.isEmpty()) {
        l.linha(l.controle(kEsc2) + QStringLiteral("CLIENTE: ") + n.nomeConsumidor, 8);
        l.linha(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(n.cpfConsumidor));
    } else {
        // The wider line spacing switched on here lasts until the sequence at the end of the
        // LOCALIDADE line, which returns to the spacing of the set-up. Only the customer block is
        // spread out on paper, and a file sees neither sequence.
        l.linha(l.controle(kEsc2) + QStringLiteral("CLIENTE: ") + Zeros(c.codigo, 9) + QStringLiteral(" - ") + c.nome, 8);
        l.linha(QStringLiteral("NOME FANTASIA: ") + c.fantasia);
        l.linha(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(c.cnpjCpf) + QStringLiteral("       I.E.: ") + c.inscricao);
    }
    if (lay0002) l.linha(QStringLiteral("ENDERECO: ") + c.rua + QLatin1Char(' ') + c.bairro);
    else l.linha(QStringLiteral("ENDERECO: ") + c.rua + QLatin1Char(' ') + c.bairro + QLatin1Char(' ') + c.numero);
    l.linha(QStringLiteral("CIDADE: ") + c.municipio + QLatin1Char('-') + c.uf + QStringLiteral("    CEP: ") + c.cep + QStringLiteral("    FONE: ") +
            c.fone);
    l.linha(QStringLiteral("LOCALIDADE: ") + QString::number(n.localidade) + QStringLiteral(" - ") + n.descricaoLocalidade + l.controle(kEsc0));
    if (!n.responsavelAbastecimento.isEmpty())
        l.linha(QStringLiteral("RESP. ABAST.: ") + n.responsavelAbastecimento + l.controle(kEsc0));
}

void TitulosCondensado(TLinhasRascunho &l, TCopiaRascunho copia, bool lay0002)
{
    const auto e = [](const char *t, int w) { return AlinharTexto(QString::fromLatin1(t), w, QStringLiteral("e"), false); };
    const auto d = [](const char *t, int w) { return AlinharTexto(QString::fromLatin1(t), w, QStringLiteral("d"), false); };
    const bool normal = copia == TCopiaRascunho::Normal;
    // On normal copies lay0002 gives up five columns of the description, which partly pay for its
    // ten-column discount. Authorisation copies have no prices and keep 35 in both layouts.
    // ItemCondensado repeats these widths and must change with them.
    QString t = e("QUANTIDADE", 12) + e("DESCRICAO", normal && lay0002 ? 30 : 35) + e("EMBALAGEM", 17) + e("UNIDADE", 9) + e("CODIGO", 11) +
                e("REFERENCIA", 11);
    if (normal) t += d("PR.UNIT.", 15) + (lay0002 ? d("DESC.", 10) : QString()) + d("PR.TOTAL", 15);
    l.linha(t, l.contador + 2);
}

void ItemCondensado(TLinhasRascunho &l, const TItemRascunho &i, TCopiaRascunho copia, bool lay0002)
{
    // Values are cut here, unlike the titles, so that a long description cannot push the price
    // columns out of place.
    const auto e = [](const QString &t, int w) { return AlinharTexto(t, w, QStringLiteral("e"), true); };
    const auto d = [](const QString &t, int w) { return AlinharTexto(t, w, QStringLiteral("d"), true); };
    const QString resto = e(i.embalagem, 17) + e(i.unidade, 9) + e(Zeros(i.produto, 7), 11) + e(i.referencia, 11);
    // The quantity takes 10 columns and two blanks, the same 12 as its title, so the description
    // still starts under its heading.
    if (copia == TCopiaRascunho::Autorizacao) l.linha(d(Moeda(i.quantidade), 10) + QStringLiteral("  ") + e(i.descricao, 35) + resto);
    else
        l.linha(e(Moeda(i.quantidade), 12) + e(i.descricao, lay0002 ? 30 : 35) + resto + d(Moeda(i.unitario), 15) +
                (lay0002 ? d(Moeda(i.desconto), 10) : QString()) + d(Moeda(i.total), 15));
}

void TotaisLay0001(TLinhasRascunho &l, const TNotaRascunho &n, int itens)
{
    l.linha(RepetirCaractere(u'=', 129), 30);
    // The 100 blanks equal the 20 + 80 columns in front of the first amount. With a label of 16
    // and a value of 13 each line ends at column 129, under the end of the rule.
    const QString cem(100, u' ');
    const auto v = [](const Decimal &x) { return AlinharTexto(Moeda(x), 13, QStringLiteral("d"), false); };
    l.linha(AlinharTexto(QStringLiteral("QTDE DE ITENS: ") + Zeros(itens, 4), 20, QStringLiteral("e"), false) + QString(80, u' ') +
            AlinharTexto(QStringLiteral("VALOR PRODUTOS: "), 16, QStringLiteral("e"), false) + v(n.valorProdutos));
    l.linha(cem + AlinharTexto(QStringLiteral("VALOR ICMS-ST : "), 16, QStringLiteral("d"), false) + v(n.valorIcmsSt));
    l.linha(cem + QStringLiteral("VALOR IPI     : ") + v(n.valorIpi));
    l.linha(cem + QStringLiteral("VALOR FRETE   : ") + v(n.valorFrete));
    l.linha(cem + QStringLiteral("VALOR TOTAL   : ") + v(n.valorTotal));
}

} // namespace

// Surrounding blanks are ignored but case counts. The blank for other values keeps the description
// in the same column.
QChar DigitoClasseOperacao(const QString &statusOperacao)
{
    const QString s = statusOperacao.trimmed();
    if (s == QLatin1String("GC")) return u'1';
    if (s == QLatin1String("C")) return u'2';
    if (s == QLatin1String("G")) return u'3';
    return u' ';
}

// Does not touch the counter, so its callers must add one for each line they write.
void TLinhasRascunho::escrever(const QString &texto) { m_destino += CodificarCP1252(texto) + "\r\n"; }

void TLinhasRascunho::linha(const QString &texto, int numero)
{
    // With a limit of 83, the 84th line opens a new page. The counter is then 0, so a requested
    // position is counted on that page.
    if (m_linhasPagina > 0 && contador + 1 > m_linhasPagina) novaPagina();
    // The test looks at the requested number and not at the counter, so unnumbered lines do not
    // trigger it. With an overflow of 44, a request for 43 is still honoured and one for 44 is
    // not.
    if (m_estouro > 0 && numero + 1 > m_estouro) {
        if (m_impressora) m_destino += "\x0c\r\n";
        numero = 0;
    }
    if (numero > 0)
        while (contador < numero - 1) {
            escrever(QStringLiteral(" "));
            ++contador;
        }
    escrever(m_margem + texto);
    ++contador;
}

void TLinhasRascunho::novaPagina()
{
    m_destino += "\x0c\r\n";
    contador = 0;
}

void TLinhasRascunho::saltarPagina()
{
    // A file gets no feed here, so its page break shows only as the dashed rule and the repeated
    // header.
    if (m_impressora) m_destino += '\x0c';
}

// The sequence is read up to its first zero byte, so one that contains a zero cannot be passed
// this way.
QString TLinhasRascunho::controle(const char *sequencia) const { return m_impressora ? QString::fromLatin1(sequencia) : QString(); }

namespace {

TPlanoRascunho PlanoCondensado(bool lay0002)
{
    TPlanoRascunho p;
    // ESC/P set-up: draft quality, 10 characters per inch, condensed print, 1/8 inch line spacing
    // and a page of 44 lines (the byte ","), the same figure as the overflow below.
    p.configuracao = {QByteArray("\x1bx\x00", 3), QByteArray("\x1bP"), QByteArray("\x1b\x0f"), QByteArray("\x1b" "0"), QByteArray("\x1b" "C,")};
    p.margem = QString(8, u' ');
    p.estouro = 44;
    p.largura = 129;
    p.larguraRegra = 129;
    p.limiteItens = 10;
    p.linhaPagamento = 15;
    p.cabecalho = [lay0002](TLinhasRascunho &l, const TNotaRascunho &n, TCopiaRascunho, const QString &hora) { CabecalhoCondensado(l, n, hora, lay0002); };
    p.titulos = [lay0002](TLinhasRascunho &l, TCopiaRascunho c) { TitulosCondensado(l, c, lay0002); };
    p.item = [lay0002](TLinhasRascunho &l, const TItemRascunho &i, TCopiaRascunho c) { ItemCondensado(l, i, c, lay0002); };
    p.totais = &TotaisLay0001;
    return p;
}

} // namespace

const TPlanoRascunho &PlanoRascunhoLay0001()
{
    static const TPlanoRascunho plano = PlanoCondensado(false);
    return plano;
}

const TPlanoRascunho &PlanoRascunhoLay0002()
{
    static const TPlanoRascunho plano = PlanoCondensado(true);
    return plano;
}

QByteArray TextoRascunhosNF(const TPlanoRascunho &plano, const QList<TNotaRascunho> &notas, TCopiaRascunho copia, bool impressora,
                            const QString &hora)
{
    QByteArray saida;
    // These bytes are appended directly, without margin or line end, and do not count as a line.
    if (impressora && (plano.configurarNormal || copia == TCopiaRascunho::Autorizacao))
        for (const QByteArray &s : plano.configuracao) saida += s;
    for (qsizetype i = 0; i < notas.size(); ++i) {
        if (i > 0 && !plano.saltoAposNota) saida += '\x0c';
        Nota(plano, saida, impressora, notas[i], copia, hora);
        if (plano.saltoAposNota) saida += "\x0c\r\n";
    }
    // The feeds between invoices leave the last page in the printer, and this one ejects it. For
    // an empty list a printer still gets this feed, while a file gets no bytes.
    if (impressora && !plano.saltoAposNota) saida += '\x0c';
    return saida;
}
