/*
 * Writes the order maps of layouts 2, 3 and 4 as fixed-width text. Layouts 2 and 3 print one order
 * after another through TEscritaTexto and decide the page breaks themselves, by comparing its line
 * count with the page limit before each item or foot. Layout 4 prints the items of all orders as
 * one list, followed by a block per order, and leaves counting to TImpressaoMatricial. In all
 * three a change of address can open a small heading that stays on the same page as its first
 * item. The limits depend on how many lines each block writes, so adding a line to a block means
 * revising the matching number.
 */
#include "printing/MapasPedidoTexto.h"

#include "framework/documents/CPFCNPJ.h"
#include "printing/ImpressaoMatricial.h"

namespace {

// Width in characters of the rules drawn across the page and of the widest rows.
constexpr int kLarguraMapaPedido = 137;
// The last line layouts 2 and 3 may fill on a page; a break comes when the next lines would pass
// it.
constexpr int kLinhasMapaPedido = 62;

QString dataHoraMapaPedido(const QDateTime &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString(); }

// Layout 2: heading, order block, items and the foot on lines 57 to 61 of the order's last page.
class TMapaLay02 {
public:
    // The data and heading are kept by reference and must outlive the object;
    // EscreverMapaPedidoLay02 uses it as a temporary within one statement.
    TMapaLay02(const TDadosMapaPedido &d, const TCabecalhoTexto &c, TSaidaTexto &s) : m_d(d), m_c(c), m_e(s) {}

    // Every order starts on a new page and closes with its foot and a form feed. Heading and order
    // block take 4 + 10 = 14 lines, which leaves room for 48 items on a page without address
    // lines.
    void escrever()
    {
        ConfigurarMapaPedido(m_e);
        for (const TPedidoMapaPedido &p : m_d.pedidos) {
            cabecalho();
            blocoPedido(p);
            QString endereco;
            bool primeiro = true;
            for (const TItemMapaPedido &i : p.itens) {
                // The flag primeiro is needed besides the comparison: endereco starts empty, so a
                // first item with an empty address would otherwise get no address line.
                const bool novoEndereco = m_d.quebrarEndereco && (primeiro || i.endereco != endereco);
                if (m_e.linhas + (novoEndereco ? 3 : 1) > kLinhasMapaPedido) {
                    m_e.saltarPagina(true);
                    cabecalho();
                    blocoPedido(p);
                }
                if (novoEndereco) {
                    m_e.linha(QStringLiteral(" "));
                    m_e.linha(QStringLiteral("ENDERECO: ") + i.endereco);
                }
                endereco = i.endereco;
                primeiro = false;
                // The widths add up to 105, like the titles in blocoPedido, where "Descricao"
                // covers 64 characters because prodes (49) and fr (15) both stand under it.
                // Nothing is cut, so a longer text pushes the rest of its row to the right.
                m_e.linha(ColE(QString::number(i.procod), 10) + ColE(NumeroGeral(i.qtdeate), 15) + ColC(i.un, 6) + ColE(i.prodes, 49) +
                          ColE(i.fr, 15) + ColE(i.proref, 10));
            }
            rodape(p);
            m_e.saltarPagina(true);
        }
    }

private:
    void cabecalho()
    {
        m_e.linhas = 0;
        // The page number runs on through all orders of the print and does not restart with each
        // one.
        ++m_pagina;
        // SO turns on double width for one line on an ESC/P printer, so it is repeated on each
        // heading line. A heading line has 68 characters, which then take 136 of the 137 columns.
        // A file gets the plain text without the control character.
        const QString so = m_e.impressora() ? QString(SO) : QString();
        m_e.linha(so + ColE(m_c.nomeEmpresa, 34) + ColD(QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(m_pagina, 4, 10, QLatin1Char('0')), 15) +
                  QStringLiteral(" Emissao:") + ColD(m_c.emissao.toString(QStringLiteral("dd/MM/yyyy")), 10));
        m_e.linha(so + ColE(QStringLiteral("Mapa para separacao de produtos"), 44) + ColD(QStringLiteral("Hora...:"), 14) +
                  ColD(m_c.emissao.toString(QStringLiteral("hh:mm:ss")), 10));
        m_e.linha(so + ColE(QStringLiteral(" "), 48) + ColD(QStringLiteral("Usuario:"), 10) + ColD(m_c.usuario, 10));
        m_e.linha(Repetir(u'=', kLarguraMapaPedido));
    }

    void blocoPedido(const TPedidoMapaPedido &p)
    {
        // The block writes 10 lines, so 52 is the last count from which it still ends within the
        // 62 of the page.
        if (m_e.linhas > 52) {
            m_e.saltarPagina(true);
            cabecalho();
        }
        // The cells fill the whole width, 40 + 36 + 18 + 43 = 137. In the rows below the second
        // half again starts after 76 characters, either with one cell of 76 or with 57 + 19. The
        // item count is padded with zeros, so 7 items show as "0007".
        m_e.linha(ColE(QStringLiteral("Pedido: ") + QString::number(p.pvcod), 40) + ColE(QStringLiteral("Data Lanc.: ") + dataHoraMapaPedido(p.cadastro), 36) +
                  ColE(QStringLiteral("Qtde. Itens: ") + QStringLiteral("%1").arg(p.qtdeItens, 4, 10, QLatin1Char('0')), 18) +
                  ColD(QStringLiteral("Pagamento: ") + p.plpgdes, 43));
        m_e.linha(ColE(QStringLiteral("Op: ") + QString::number(p.opnfcod) + QStringLiteral(" - ") + p.opnfdes, 76));
        m_e.linha(ColE(QStringLiteral("Cliente: ") + QString::number(p.cliente) + QLatin1Char('-') + p.clides, 76) +
                  ColE(QStringLiteral("Fantasia: ") + p.clifan, 45));
        m_e.linha(ColE(QStringLiteral("C.G.C.: ") + FormatarCPFCNPJ(p.clicnpj), 40) + ColE(QStringLiteral("Inscricao: ") + p.cliie, 36) +
                  ColE(QStringLiteral("Fone: ") + p.clifone, 26));
        m_e.linha(ColE(QStringLiteral("Endereco: ") + p.clirua, 76) + ColE(QStringLiteral("Bairro: ") + p.clibai, 28));
        m_e.linha(ColE(QStringLiteral("Municipio: ") + p.mundes + QLatin1Char('-') + p.uf, 57) + ColE(QStringLiteral("C.E.P.: ") + p.clicep, 19) +
                  ColE(QStringLiteral("R.C.A.: ") + QString::number(p.rca) + QLatin1Char('-') + p.rcades + QStringLiteral(" Fone: ") + p.rcafone, 71));
        m_e.linha(ColE(QStringLiteral("Rota: ") + QString::number(p.rotacod) + QLatin1Char('-') + p.rotades, 57) +
                  ColE(QStringLiteral("Sequencia: ") + QString::number(p.locseq), 15));
        m_e.linha(Repetir(u'=', kLarguraMapaPedido));
        m_e.linha(QStringLiteral(" "));
        m_e.linha(ColE(QStringLiteral("Produto"), 10) + ColE(QStringLiteral("Separar"), 15) + ColC(QStringLiteral("Unid."), 6) +
                  ColE(QStringLiteral("Descricao"), 64) + ColE(QStringLiteral("Referência"), 10));
    }

    // The five lines of the foot end on line 61 of the page.
    void rodape(const TPedidoMapaPedido &p)
    {
        if (m_e.linhas > 56) {
            m_e.saltarPagina(true);
            cabecalho();
        }
        while (m_e.linhas < 56) m_e.linha(QString());
        m_e.linha(Repetir(u'=', kLarguraMapaPedido));
        m_e.linha(ColE(QStringLiteral(" "), 42) + ColE(QStringLiteral(" "), 42) +
                  ColE(QStringLiteral("Valor Atendido: ") + Moeda(p.vltotalate), 42));
        m_e.linha(Repetir(u'=', kLarguraMapaPedido));
        m_e.linha(ColE(QStringLiteral("Observacao: ") + p.obsped, kLarguraMapaPedido));
        m_e.linha(Repetir(u'=', kLarguraMapaPedido));
    }

    const TDadosMapaPedido &m_d;
    const TCabecalhoTexto &m_c;
    // Held by value, so the line count belongs to this print alone.
    TEscritaTexto m_e;
    int m_pagina = 0;
};

// Layout 3: the delivery and separation sheet of each order.
class TMapaLay03 {
public:
    TMapaLay03(const TDadosMapaPedido &d, const TCabecalhoTexto &c, TSaidaTexto &s) : m_d(d), m_c(c), m_e(s) {}

    // Goes through the orders like layout 2, but leaves the page break inside an order to quebra.
    // Heading and order block take 2 + 15 = 17 lines, so a page holds up to 45 items without
    // address lines.
    void escrever()
    {
        ConfigurarMapaPedido(m_e);
        for (const TPedidoMapaPedido &p : m_d.pedidos) {
            cabecalho();
            blocoPedido(p);
            QString endereco;
            bool primeiro = true;
            for (const TItemMapaPedido &i : p.itens) {
                const bool novoEndereco = m_d.quebrarEndereco && (primeiro || i.endereco != endereco);
                if (m_e.linhas + (novoEndereco ? 3 : 1) > kLinhasMapaPedido) quebra(p);
                if (novoEndereco) {
                    m_e.linha(QStringLiteral(" "));
                    m_e.linha(QStringLiteral("ENDERECO: ") + i.endereco);
                }
                endereco = i.endereco;
                primeiro = false;
                // The last column is the attended quantity times vlven, while the column before it
                // shows vlunit. With quantity 2, vlunit 10 and vlven 9 the row shows 10,00 and
                // 18,00. Only this last column is cut to its width.
                m_e.linha(ColE(NumeroGeral(i.qtdeate), 10) + ColE(i.un, 6) + ColE(i.prodes, 60) + ColE(QString::number(i.procod), 9) +
                          ColD(Moeda(i.vlunit), 15) + ColD(Moeda(i.qtdeate * i.vlven), 15, true));
            }
            rodape(p);
            // Between orders the form feed goes to the file as well; the breaks within an order
            // send it to a printer only.
            m_e.saltarPagina(true);
        }
    }

private:
    // Number of lines rodape writes, including those of its two loops. It has to change together
    // with them, or the foot could run past the end of the page.
    static constexpr int kLinhasRodape = 23;

    // Starts a page within an order and repeats heading and order block, leaving the count at 17.
    void quebra(const TPedidoMapaPedido &p)
    {
        m_e.saltarPagina(false);
        cabecalho();
        blocoPedido(p);
    }

    void cabecalho()
    {
        m_e.linhas = 0;
        m_e.linha((m_e.impressora() ? QString(SO) : QString()) + ColC(QStringLiteral("ROMANEIO DE ENTREGA E SEPARAÇÃO"), 80));
        m_e.linha(QString());
    }

    void blocoPedido(const TPedidoMapaPedido &p)
    {
        if (m_e.linhas > 50) {
            m_e.saltarPagina(false);
            cabecalho();
        }
        m_e.linha(ColE(QStringLiteral("PEDIDO: ") + QString::number(p.pvcod), 40) +
                  ColE(QStringLiteral("DATA LANC.: ") + (p.cadastro.isValid() ? p.cadastro.toString(QStringLiteral("dd/MM/yyyy")) : QString()), 36) +
                  ColE(QStringLiteral("QTDE. ITENS: ") + QStringLiteral("%1").arg(p.qtdeItens, 4, 10, QLatin1Char('0')), 18));
        m_e.linha(ColE(QStringLiteral("OPERAÇÃO: ") + QString::number(p.opnfcod) + QLatin1Char('-') + p.opnfdes, 76));
        m_e.linha(ColE(QStringLiteral("CARREGAMENTO: ") + QString::number(p.carregamento), 76));
        m_e.linha(ColE(QStringLiteral("VENDEDOR: ") + QString::number(p.rca) + QStringLiteral(" - ") + p.rcades, 60));
        m_e.linha(QString());
        m_e.linha(ColE(QStringLiteral("CLIENTE: ") + QString::number(p.cliente) + QLatin1Char('-') + p.clides, 76));
        m_e.linha(ColE(QStringLiteral("FANTASIA: ") + p.clifan, 45));
        m_e.linha(ColE(QStringLiteral("ENDEREÇO: ") + p.ruaent + QStringLiteral(" - ") + p.baient, 76));
        m_e.linha(ColE(QStringLiteral("MUNICIPIO: ") + p.mundes + QLatin1Char('-') + p.uf, 57) + ColE(QStringLiteral("CEP: ") + p.clicep, 20) +
                  ColE(QStringLiteral("FONE: ") + p.clifone, 60));
        m_e.linha(ColE(QStringLiteral("LOCALIDADE: ") + QString::number(p.loccod) + QLatin1Char('-') + p.locdes, 57));
        m_e.linha(QString());
        m_e.linha(ColE(QStringLiteral("COND. PAGAMENTO: ") + p.plpgdes, 43));
        m_e.linha(Repetir(u'=', kLarguraMapaPedido));
        m_e.linha(QStringLiteral(" "));
        m_e.linha(ColE(QStringLiteral("QTDE"), 10) + ColE(QStringLiteral("UN"), 6) + ColE(QStringLiteral("DESCRICAO"), 60) +
                  ColE(QStringLiteral("CÓDIGO"), 9) + ColD(QStringLiteral("VALOR UNIT."), 15) + ColD(QStringLiteral("VALOR"), 15));
    }

    void rodape(const TPedidoMapaPedido &p)
    {
        // The foot is kept in one piece: it fits when at most 39 lines are used, as 39 + 23 = 62.
        // After a break 17 + 23 = 40 lines are taken, so one break is enough.
        if (m_e.linhas + kLinhasRodape > kLinhasMapaPedido) quebra(p);
        const QString branco = Repetir(u' ', 20);
        // One empty row of the stamp box, whose sides stand 34 characters apart. With its borders
        // and the "Carimbo" row the box is 10 lines high.
        const QString vazio = ColE(QStringLiteral("|                                  |"), 100);
        m_e.linha(Repetir(u'=', kLarguraMapaPedido));
        // The cuts are derived, not read: an order of 500 with 450 attended shows cuts of 50.
        m_e.linha(ColE(QStringLiteral("Valor Pedido: ") + Moeda(p.vltotal), 42) +
                  ColE(QStringLiteral("Valor Cortes: ") + NumeroGeral(p.vltotal - p.vltotalate), 42) +
                  ColE(QStringLiteral("Valor Atendido: ") + NumeroGeral(p.vltotalate), 42));
        m_e.linha(Repetir(u'=', kLarguraMapaPedido));
        m_e.linha(ColE(QStringLiteral("Recebemos de: ") + m_d.razaoEmpresa, 100));
        m_e.linha(ColE(QStringLiteral("os Produtos constantes da nota fiscal indicada a cima."), 100));
        m_e.linha(branco);
        m_e.linha(branco);
        m_e.linha(ColE(QStringLiteral("---------------"), 20) + ColD(QStringLiteral("------------------------------"), 25) +
                  ColD(QStringLiteral("   --------------------------"), 25));
        m_e.linha(ColC(QStringLiteral("Data"), 15) + ColC(QStringLiteral("Assinatura"), 40) + ColC(QStringLiteral("R.G."), 25));
        m_e.linha(branco);
        m_e.linha(branco);
        m_e.linha(QStringLiteral("|----------------------------------|"));
        for (int k = 0; k < 4; ++k) m_e.linha(vazio);
        m_e.linha(ColE(QStringLiteral("|             Carimbo              |"), 100));
        for (int k = 0; k < 3; ++k) m_e.linha(vazio);
        m_e.linha(QStringLiteral("|----------------------------------|"));
        m_e.linha(ColE(QStringLiteral("Observacao: ") + p.obsped, kLarguraMapaPedido));
        m_e.linha(Repetir(u'=', kLarguraMapaPedido));
    }

    const TDadosMapaPedido &m_d;
    const TCabecalhoTexto &m_c;
    TEscritaTexto m_e;
};

} // namespace

// Sends the printer's setup sequences before the first page; for a file configurar writes nothing.
// The first sequence needs its explicit length of 3 because it ends in a zero byte, where the
// length would otherwise stop. The literals split after \x1b must stay split: 0 and C are
// hexadecimal digits and would be read as part of the escape.
void ConfigurarMapaPedido(TEscritaTexto &escrita)
{
    escrita.configurar({QByteArray("\x1bx\x00", 3), QByteArray("\x1bP"), QByteArray("\x1b\x0f"), QByteArray("\x1b" "0"), QByteArray("\x1bO"),
                        QByteArray("\x1b" "CX")});
}

void EscreverMapaPedidoLay02(const TDadosMapaPedido &dados, const TCabecalhoTexto &cabecalho, TSaidaTexto &saida)
{
    TMapaLay02(dados, cabecalho, saida).escrever();
}

void EscreverMapaPedidoLay03(const TDadosMapaPedido &dados, const TCabecalhoTexto &cabecalho, TSaidaTexto &saida)
{
    TMapaLay03(dados, cabecalho, saida).escrever();
}

// The caller must have called Iniciar on im and must call Finalizar afterwards, as
// ImprimirMapaPedidoTexto does. CabeNaPagina does more than test: when the lines do not fit it
// begins a new page, so each false answer that is followed by more text has to be met with a new
// heading.
void EscreverMapaPedidoLay04(const TDadosMapaPedido &dados, const TCabecalhoTexto &c, TImpressaoMatricial &im)
{
    // Reads im.Pagina at the moment of the call, so it has to run after the page has turned to
    // show the new number. Expandido takes the place of the SO prefix used by the other layouts.
    auto cabecalho = [&] {
        im.ImprimirLinha(im.Expandido(ColE(c.nomeEmpresa, 34) +
                                      ColD(QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(im.Pagina, 4, 10, QLatin1Char('0')), 15) +
                                      QStringLiteral(" Emissao:") + ColD(c.emissao.toString(QStringLiteral("dd/MM/yyyy")), 10)));
        im.ImprimirLinha(im.Expandido(ColE(QStringLiteral("Mapa para separacao de produtos"), 44) + ColD(QStringLiteral("Hora...:"), 14) +
                                      ColD(c.emissao.toString(QStringLiteral("hh:mm:ss")), 10)));
        im.ImprimirLinha(im.Expandido(ColE(QStringLiteral(" "), 48) + ColD(QStringLiteral("Usuario:"), 10) + ColD(c.usuario, 10)));
        im.ImprimirLinha(Repetir(u'=', kLarguraMapaPedido));
    };
    // Titles and item rows both come to 136 characters; "Descricao" takes 65 because it spans
    // prodes (50) and fr (15). They are repeated on each page that continues the items.
    auto colunas = [&] {
        im.ImprimirLinha(ColE(QStringLiteral("Produto"), 10) + ColE(QStringLiteral("Descricao"), 65) + ColE(QStringLiteral("Ref."), 19) +
                         ColC(QStringLiteral("Unid."), 6) + ColD(QStringLiteral("Qtde"), 9) + ColD(QStringLiteral("Cortes"), 9) +
                         ColD(QStringLiteral("Separar"), 9) + ColD(QStringLiteral("Separado"), 9));
    };
    cabecalho();
    if (!im.CabeNaPagina(1)) cabecalho();
    colunas();
    QString endereco;
    bool primeiro = true;
    // First part: one list with the items of all orders, in the order given. The address line
    // depends on neighbouring items being equal, so a list not sorted by address would repeat the
    // same address.
    for (const TItemMapaPedido &i : dados.itens) {
        const bool novoEndereco = dados.quebrarEndereco && (primeiro || i.endereco != endereco);
        // Asks for three lines when an address opens, so that blank line, address and item are not
        // separated.
        if (!im.CabeNaPagina(novoEndereco ? 3 : 1)) {
            cabecalho();
            colunas();
        }
        if (novoEndereco) {
            im.ImprimirLinha(QStringLiteral(" "));
            im.ImprimirLinha(QStringLiteral("ENDERECO: ") + i.endereco);
        }
        endereco = i.endereco;
        primeiro = false;
        // Cortes is what was ordered less what is attended: 10 ordered and 7 attended give 3 cut
        // and 7 to separate. The last column is a line of 8 underscores, left blank for the
        // quantity separated. Description and quantities are cut to their widths to keep the
        // columns in place.
        im.ImprimirLinha(ColE(QString::number(i.procod), 10) + ColE(i.prodes, 50, true) + ColE(i.fr, 15) + ColE(i.proref, 19) + ColC(i.un, 6) +
                         ColD(NumeroGeral(i.qtde), 9, true) + ColD(NumeroGeral(i.qtde - i.qtdeate), 9, true) +
                         ColD(NumeroGeral(i.qtdeate), 9, true) + QLatin1Char(' ') + Repetir(u'_', 8));
    }
    // a rule that does not fit begins a new page without heading and is left out
    if (im.CabeNaPagina(1)) im.ImprimirLinha(Repetir(u'=', kLarguraMapaPedido));
    // Second part: the data of each order, without its items, since these were merged in the list
    // above.
    for (const TPedidoMapaPedido &p : dados.pedidos) {
        // The block below writes exactly 7 lines and is kept whole. A new page here gets the
        // heading but not the item titles, as no items follow.
        if (!im.CabeNaPagina(7)) cabecalho();
        im.ImprimirLinha(QStringLiteral(" "));
        im.ImprimirLinha(ColE(QStringLiteral("Pedido"), 8) + ColE(QStringLiteral("Data Lanc."), 12) + ColE(QStringLiteral("Cliente"), 50) +
                         ColE(QStringLiteral("Fantasia"), 25) + ColE(QStringLiteral("Telefone"), 30));
        im.ImprimirLinha(ColE(QString::number(p.pvcod), 8) +
                         ColE(p.cadastro.isValid() ? p.cadastro.date().toString(QStringLiteral("dd/MM/yyyy")) : QString(), 12) +
                         ColE(QString::number(p.cliente) + QLatin1Char('-') + p.clides, 50, true) + ColE(p.clifan, 25, true) + ColE(p.clifone, 30));
        im.ImprimirLinha(ColE(QStringLiteral("Endereço"), 70) + ColE(QStringLiteral("Bairro"), 25) + ColE(QStringLiteral("Localidade"), 26) +
                         ColE(QStringLiteral("Rota"), 26));
        im.ImprimirLinha(ColE(p.ruaent, 70, true) + ColE(p.baient, 25, true) + ColE(QString::number(p.loccod) + QStringLiteral(" - ") + p.locdes, 26) +
                         ColE(QString::number(p.rotacod) + QStringLiteral(" - ") + p.rotades, 26));
        // The width of 26 is only a minimum: without cutting, a longer note is written in full.
        im.ImprimirLinha(ColE(QStringLiteral("Obs:. ") + p.obsmapa, 26));
        im.ImprimirLinha(Repetir(u'-', kLarguraMapaPedido));
    }
    if (im.CabeNaPagina(1)) im.ImprimirLinha(Repetir(u'=', kLarguraMapaPedido));
}
