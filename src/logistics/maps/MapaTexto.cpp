/*
 * Lays out the text separation map line by line, in a wide form of 156 columns and a narrow one of
 * 131. The same layout code, passo, runs twice: contarPaginas runs it without output to learn the
 * number of pages, then imprimir runs it again and writes. Both passes share the page, line and
 * group counters, and they must take the same lines, or the "Pagina : 1 de 3" of the footers would
 * be wrong. Each block asks cabe for the lines it needs before it writes them, so those numbers
 * must follow the text of the block.
 */
#include "logistics/maps/MapaTexto.h"

#include "framework/data/FormatoCampo.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/text/Formatos.h"

namespace {

// In the ESC/P printer language SO starts double width, which lasts until the end of the line
// unless DC4 ends it sooner. Text after SO takes two columns per character, which the column
// widths below allow for.
const QString kSO = QString(QChar(0x0E));
const QString kDC4 = QString(QChar(0x14));

QString mtEsq(const QString &t, int w, bool cortar = false) { return AlinharTexto(t, w, QStringLiteral("e"), cortar); }
QString mtDir(const QString &t, int w, bool cortar = false) { return AlinharTexto(t, w, QStringLiteral("d"), cortar); }
QString mtCentro(const QString &t, int w, bool cortar = false) { return AlinharTexto(t, w, QStringLiteral("c"), cortar); }
QString mtRep(char c, int n) { return RepetirCaractere(QLatin1Char(c), n); }
QString mtNum(const char *formato, const Decimal &v) { return FormatarNumero(QString::fromLatin1(formato), v); }
QString mtDataHora(const QDateTime &d) { return d.isValid() ? d.toString(FormatoDataHora) : QString(); }

// The rules under each item line of the wide and narrow maps.
const QString kRegraItemLargo = QStringLiteral(" ") + mtRep('-', 18) + u'+' + mtRep('-', 8) + u'+' + mtRep('-', 14) + u'+' + mtRep('-', 24) + u'+' + mtRep('-', 88);
// The last 27 dashes span the price columns of layout 1: a bar, 12 columns, a bar, 12 columns and
// a bar.
const QString kRegraItemEstreito = QStringLiteral(" ") + mtRep('-', 11) + u'+' + mtRep('-', 6) + u'+' + mtRep('-', 11) + u'+' + mtRep('-', 9) + u'+' + mtRep('-', 60) + mtRep('-', 27);

// These 11 lines are counted by hand where room is reserved: 13 in rodapeEndereco (2 of its own)
// and 12 in passoEstreito (1 rule). A line added or removed here changes both numbers.
const QStringList kAssinaturasMapa = {
    QStringLiteral("  "),
    QStringLiteral("Qtde. de caixas           :__________"),
    QStringLiteral("  "),
    QStringLiteral("Qtde. de caixas devolvidas:__________"),
    QStringLiteral("  "),
    QStringLiteral("  "),
    QStringLiteral("  "),
    QStringLiteral("  "),
    QStringLiteral("                    _____________________________________________          _____________________________________________"),
    QStringLiteral("                              Assinatura do estoquista                                Assinatura do motorista "),
    QStringLiteral("  "),
};

} // namespace

TMapaTexto::TMapaTexto(const TDadosMapaTexto &dados, bool impressora) : m_d(dados), m_impressora(impressora) {}

// Layouts 0 and 4 are wide and the others narrow. The choice decides more than the width: the two
// forms also number their pages and repeat their headings differently.
bool TMapaTexto::estreito() const { return m_d.layout != 0 && m_d.layout != 4; }
int TMapaTexto::largura() const { return estreito() ? 131 : 156; }

// With m_imprimindo false, linha only counts and controle does nothing, so the pass needs no
// output. The page reached at the end is the total.
int TMapaTexto::contarPaginas()
{
    m_imprimindo = false;
    m_saida = nullptr;
    passo();
    m_totalPaginas = m_pagina;
    m_contado = true;
    return m_totalPaginas;
}

// Counts first if the caller has not done so, as the footers and the summary print the total. The
// output stays the caller's: it is not closed here, and the pointer to it is dropped at the end.
void TMapaTexto::imprimir(TSaidaTexto &saida)
{
    if (!m_contado) contarPaginas();
    m_saida = &saida;
    m_imprimindo = true;
    // The length 14 is given because the bytes include a zero, where a plain C string would end.
    // The literals are split after some \x1b because a following 2 or C would be read as part of
    // the hexadecimal escape.
    if (m_impressora) {
        // draft quality, 12 cpi (10 cpi on the narrow maps), condensed, 1/6" lines, no skip
        // over the perforation, then the page length
        controle(estreito() ? QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "2\x1bO\x1b" "CB", 14)
                            : QByteArray("\x1bx\x00\x1bM\x1b\x0f\x1b" "2\x1bO\x1b+B", 14));
        saida.descarregar();
    }
    passo();
    m_saida = nullptr;
    m_imprimindo = false;
}

// Text lines go through here in both passes, which keeps m_linhas true to the page. Text written
// straight to m_saida would not be counted.
void TMapaTexto::linha(const QString &texto)
{
    if (m_imprimindo) m_saida->escrever(texto + QStringLiteral("\r\n"));
    ++m_linhas;
}

// Control bytes reach only a printer and do not count as a line.
void TMapaTexto::controle(const QByteArray &bytes)
{
    if (m_imprimindo && m_impressora) m_saida->escrever(bytes);
}

// Both branches advance m_pagina exactly once: the narrow one here, the wide one inside
// cabecalhoPagina. A narrow page therefore starts without a page heading, and the caller adds what
// it needs.
void TMapaTexto::novaPagina()
{
    controle(QByteArray("\x0c"));
    if (m_imprimindo && m_impressora) m_saida->descarregar();
    if (estreito()) {
        ++m_pagina;
        m_linhas = 0;
    } else {
        cabecalhoPagina();
    }
}

// Used for the narrow item lines and the summary; the wide item line has two decimals whatever the
// setting.
QString TMapaTexto::qtdeTexto(const Decimal &q) const { return m_d.qtdeFracionada ? mtNum("#,##0.00", q) : mtNum("#,##0", q); }

// Resets what the previous pass left, so that counting and printing start alike. The group starts
// at the first item, whose heading is printed before the loop; with no items the address is empty
// and the order 0.
void TMapaTexto::passo()
{
    m_qtdeTotal = Decimal();
    m_linhas = 0;
    m_itensGrupo = 0;
    m_endereco = m_d.itens.isEmpty() ? QString() : m_d.itens.first().estend;
    m_pedido = m_d.itens.isEmpty() ? 0 : m_d.itens.first().pvcod;
    if (estreito())
        passoEstreito();
    else
        passoLargo();
}

void TMapaTexto::passoLargo()
{
    // Starts at 0 because the wide page heading adds 1 itself.
    m_pagina = 0;
    cabecalhoPagina();
    cabecalhoEndereco();
    for (const TItemMapaTexto &i : m_d.itens) {
        // With items at addresses A, A, B and the break on, the footers say 2 items at A and 1 at
        // B. With it off there is one group, and its footer says 3 items at A, the first address.
        if (i.estend != m_endereco && m_d.quebrarEndereco) quebraEndereco(i.estend);
        item(i);
    }
    rodapeEndereco();
    // Layout 4 prints the notes whatever the setting.
    if (m_d.layout == 4 || m_d.imprimirObs) notas();
    if (m_d.imprimirResumo) resumo();
    controle(QByteArray("\x0c"));
    if (m_imprimindo && m_impressora) m_saida->descarregar();
}

void TMapaTexto::passoEstreito()
{
    // Starts at 1 because the narrow page heading does not add to it; only novaPagina does.
    m_pagina = 1;
    cabecalhoPagina();
    cabecalhoGrupo();
    for (const TItemMapaTexto &i : m_d.itens) {
        if (m_d.layout == 11) {
            // In layout 11 a change of order brings a new heading on the same page if it fits.
            // m_pedido is set first because cabecalhoPedido reads it.
            if (i.pvcod != m_pedido) {
                m_pedido = i.pvcod;
                cabecalhoPedido();
            }
        } else if (i.estend != m_endereco && m_d.quebrarEndereco) {
            quebraEndereco(i.estend);
        }
        item(i);
    }
    if (m_d.layout == 11) {
        // One rule and the 11 signature lines, kept together on a page.
        if (!cabe(12)) novaPagina();
        linha(QStringLiteral(" ") + mtRep('=', 131));
        assinaturas();
    } else {
        rodapeEndereco();
    }
    if (m_d.imprimirObs) notas();
    if (m_d.imprimirResumo) {
        resumo();
        controle(QByteArray("\x0c"));
        if (m_imprimindo && m_impressora) m_saida->descarregar();
    }
}

void TMapaTexto::cabecalhoPagina()
{
    if (estreito())
        cabecalhoPaginaEstreito();
    else
        cabecalhoPaginaLargo();
}

void TMapaTexto::cabecalhoPaginaLargo()
{
    // The page advances and the line count restarts before the first line, so the heading's own
    // lines count towards the new page.
    ++m_pagina;
    m_linhas = 0;
    const QString data = m_d.emissao.date().toString(FormatoData);
    const QString hora = m_d.emissao.time().toString(FormatoHora);
    const QString pagina = QStringLiteral("Pagina: ") + mtNum("0000", m_pagina);
    const QString titulo = QStringLiteral("Mapa para separacao de produtos");
    // Only a loading sent to a printer gets the double-width heading; orders, and the file route,
    // take the plain one.
    if (m_impressora && !m_d.porPedidos()) {
        linha(kSO + mtEsq(m_d.nomeEmpresa, 35) + mtDir(pagina, 25) + QStringLiteral(" Emissao:") + mtDir(data, 10));
        linha(kSO + mtEsq(titulo, 45) + mtDir(QStringLiteral("Hora...:"), 22) + mtDir(hora, 10));
        linha(kSO + mtEsq(QStringLiteral(" "), 49) + mtDir(QStringLiteral("Usuario:"), 22) + mtDir(m_d.usuario, 10));
        linha(mtRep('=', 156));
        linha(kSO + QStringLiteral("Carregamento : ") + mtNum("00000", m_d.carregamento) + QStringLiteral("      Data : ") +
              mtDataHora(m_d.dataHoraCarregamento) + kDC4);
    } else {
        linha(mtEsq(m_d.nomeEmpresa, 35) + mtDir(pagina, 25) + QStringLiteral(" Emissao:") + mtDir(data, 10));
        linha(mtEsq(titulo, 45) + mtDir(QStringLiteral("Hora...:"), 27) + mtDir(hora, 10));
        // the print manager's file: the order map's user further right, line 5 with the counts
        const bool gerenciador = m_d.cabecalhoGerenciador && !m_impressora;
        linha(mtEsq(QStringLiteral(" "), gerenciador && m_d.porPedidos() ? 53 : 49) + mtDir(QStringLiteral("Usuario:"), 19) +
              mtDir(m_d.usuario, 10));
        linha(mtRep('=', 156));
        QString quinta = m_d.porPedidos() ? QStringLiteral("Pedido : ") + mtNum("00000", m_d.primeiroPedido)
                                          : QStringLiteral("Carregamento : ") + mtNum("00000", m_d.carregamento);
        quinta += QStringLiteral("      Data : ") + mtDataHora(m_d.dataHoraCarregamento);
        if (gerenciador) {
            quinta += mtEsq(QStringLiteral("         Qtde Itens:"), 20) + mtDir(mtNum("#,##0", Decimal(static_cast<long long>(m_d.itens.size()))), 10);
            if (m_d.porPedidos())
                quinta += mtEsq(QStringLiteral("         Pagamento:"), 20) + mtDir(mtNum("#,##0", Decimal(m_d.planoPrimeiroPedido)), 5);
        }
        linha(quinta);
    }
    linhasComuns();
}

// Printed once, at the start of a narrow map. Layouts 1 to 3 on the file route skip the title
// lines and begin with the weight. Layout 11 leaves the loading line to cabecalhoPedido, which
// repeats it for each order.
void TMapaTexto::cabecalhoPaginaEstreito()
{
    m_linhas = 0;
    const QString data = m_d.emissao.date().toString(FormatoData);
    const QString hora = m_d.emissao.time().toString(FormatoHora);
    if (m_impressora || m_d.layout == 11) {
        linha(kSO + mtEsq(QStringLiteral("Pagina: ") + mtNum("0000", m_pagina), 40, true) + mtDir(QStringLiteral("Emissao: ") + data, 25, true));
        linha(kSO + mtEsq(QStringLiteral("Mapa para separacao de produtos"), 40, true) + mtDir(QStringLiteral("Hora...: ") + hora, 25, true));
        linha(kSO + mtEsq(QStringLiteral(" "), 20, true) + mtDir(QStringLiteral("Usuario: ") + m_d.usuario, 45, true));
    }
    if (m_impressora && m_d.layout != 11) {
        linha(mtRep('=', 131));
        linha(kSO + mtEsq(QStringLiteral("Carregamento : ") + mtNum("#00000", m_d.carregamento), 30, true) +
              mtDir(QStringLiteral("Data : ") + mtDataHora(m_d.dataHoraCarregamento), 35, true) + kDC4);
    }
    linhasComuns();
}

// Gross weight, the customer of a "BL" order, routes, vehicle and the closing rule.
void TMapaTexto::linhasComuns()
{
    const bool e = estreito();
    const QString peso = QStringLiteral("Peso Bruto : ") + mtNum("#,##0.00", m_d.pesoBruto) + QStringLiteral(" Kg");
    linha(kSO + (e ? mtEsq(peso, 65, true) : peso));
    if (m_d.clienteBL) linha(e ? mtEsq(m_d.linhaBL, 128, true) : m_d.linhaBL);
    const QStringList rotas = QuebrarTexto(m_d.rotas.join(QStringLiteral(" / ")), 95, true, false);
    for (int i = 0; i < rotas.size(); ++i) {
        // Only the first piece carries the label; the others get 15 blanks, its width, so the
        // routes line up. On the printer DC4 follows the label, so the routes themselves print in
        // normal width.
        const QString rotulo = i == 0 ? QStringLiteral("Rota(s)      : ") : QString(15, u' ');
        const QString t = m_impressora ? kSO + (e ? mtEsq(rotulo + kDC4 + rotas[i], 70, true) : rotulo + kDC4 + rotas[i])
                                       : (e ? mtEsq(rotulo + rotas[i], 70, true) : rotulo + rotas[i]);
        linha(t);
    }
    const QString veiculo = QStringLiteral("Veiculo: ") + m_d.veides + QStringLiteral(" - Placa: ") + m_d.veiplaca;
    linha(e ? mtEsq(veiculo, 128, true) : veiculo);
    linha(mtRep('=', largura()));
}

// item calls this after a page break, so the items carried over still show their address or order
// and the column titles.
void TMapaTexto::cabecalhoGrupo()
{
    if (m_d.layout == 11)
        cabecalhoPedido();
    else
        cabecalhoEndereco();
}

void TMapaTexto::cabecalhoEndereco()
{
    // Address, blank line, titles and rule: 4 lines in both forms.
    if (!cabe(4)) novaPagina();
    if (!estreito()) {
        linha(QStringLiteral(" Endereco : ") + m_endereco);
        linha(QString());
        linha(QStringLiteral(" ") + mtEsq(QStringLiteral("Qtde Ped."), 18) + u'|' + mtCentro(QStringLiteral("Unid."), 8) + u'|' +
              mtEsq(QStringLiteral("Qtde Atend."), 14) + u'|' + mtEsq(QStringLiteral("Ref."), 24) + u'|' + mtEsq(QStringLiteral("Produto"), 88));
        linha(QStringLiteral(" ") + mtRep('-', 18) + u'+' + mtRep('-', 8) + u'+' + mtRep('-', 14) + u'+' + mtRep('-', 24) + u'+' + mtRep('-', 88));
        return;
    }
    linha(QStringLiteral(" ") + mtEsq(QStringLiteral("Endereco : ") + m_endereco, 128, true));
    linha(QString());
    QString titulos = QStringLiteral(" ") + mtEsq(QStringLiteral("Qtde Ped."), 11, true) + u'|' + mtCentro(QStringLiteral("Unid."), 6, true) + u'|' +
                      mtEsq(QStringLiteral("Qtde Atend."), 11, true) + u'|' +
                      mtEsq(m_d.layout == 1 || m_d.layout == 2 ? QStringLiteral("Cod.") : QStringLiteral("Ref."), 9, true) + u'|' +
                      mtEsq(QStringLiteral("Produto"), 60, true) + u'|';
    // Layout 1 alone has the two prices; item adds them under the same test.
    if (m_d.layout == 1) titulos += mtEsq(QStringLiteral("Preco 28dias"), 12, true) + u'|' + mtEsq(QStringLiteral("PrecoMedio"), 12, true) + u'|';
    linha(titulos);
    linha(QStringLiteral(" ") + mtRep('-', 11) + u'+' + mtRep('-', 6) + u'+' + mtRep('-', 11) + u'+' + mtRep('-', 9) + u'+' + mtRep('-', 60) + mtRep('-', 27));
}

void TMapaTexto::cabecalhoPedido()
{
    // The heading takes 8 lines, from the first rule to the one under the titles.
    if (!cabe(8)) novaPagina();
    // An order without an entry gets a default-built record, so its heading still prints.
    const TPedidoMapaTexto p = m_d.cabecalhosPedido.value(m_pedido);
    linha(mtRep('=', 131));
    linha(kSO + mtEsq(QStringLiteral("Carregamento : ") + mtNum("#00000", m_d.carregamento), 30, true) +
          mtEsq(QStringLiteral("Pedido : ") + QString::number(m_pedido), 50, true) +
          mtDir(QStringLiteral("Data : ") + mtDataHora(m_d.dataHoraCarregamento), 35, true) + kDC4);
    linha(mtEsq(QStringLiteral("Localidade:%1 - %2").arg(p.loccod).arg(p.locdes), 60, true) +
          mtEsq(QStringLiteral("RCA:    %1 - %2").arg(p.rcacod).arg(p.rcades), 50, true));
    linha(mtEsq(QStringLiteral("Cliente:   %1 - %2").arg(p.clicod).arg(p.clides), 60, true) + mtEsq(QStringLiteral("Fantasia: ") + p.clifan, 50, true));
    linha(mtRep('=', 131));
    linha(QString());
    linha(QStringLiteral(" ") + mtEsq(QStringLiteral("Qtde Ped."), 11, true) + u'|' + mtCentro(QStringLiteral("Unid."), 6, true) + u'|' +
          mtEsq(QStringLiteral("Qtde Atend."), 11, true) + u'|' + mtEsq(QStringLiteral("Ref."), 9, true) + u'|' +
          mtEsq(QStringLiteral("Produto"), 60, true) + u'|');
    linha(QStringLiteral(" ") + mtRep('-', 11) + u'+' + mtRep('-', 6) + u'+' + mtRep('-', 11) + u'+' + mtRep('-', 9) + u'+' + mtRep('-', 60) + mtRep('-', 27));
}

void TMapaTexto::item(const TItemMapaTexto &i)
{
    // The item and the rule under it stay on one page. A break here does not end the group: the
    // heading repeats and the item count goes on.
    if (!cabe(2)) {
        novaPagina();
        cabecalhoGrupo();
    }
    // the counting pass needs only the two lines an item takes, not their text
    if (!m_imprimindo) {
        // Must equal the number of linha calls below, as must the 2 asked of cabe; otherwise the
        // counted pages differ from the printed ones.
        m_linhas += 2;
        ++m_itensGrupo;
        return;
    }
    if (!estreito()) {
        // The double-width fields fill the columns of the rule: 8 characters take 16 and two
        // blanks make 18, and the 12 of the reference take 24. The last column is 65 + 13 + 10 =
        // 88.
        linha(QStringLiteral(" ") + kSO + mtDir(mtNum("#,##0.00", i.qtde), 8, true) + kDC4 + QStringLiteral("  |") + mtCentro(i.proun, 8, true) +
              u'|' + QString(14, u' ') + u'|' + kSO + mtEsq(i.proref, 12, true) + kDC4 + u'|' + mtEsq(i.prodes, 65, true) + mtEsq(i.fr, 13, true) +
              mtEsq(QString::number(i.procod), 10, true));
        linha(kRegraItemLargo);
    } else {
        // Layouts 1 and 2 show the product code here and the others the reference, matching the
        // "Cod." or "Ref." title in cabecalhoEndereco.
        const QString quarta = m_d.layout == 1 || m_d.layout == 2 ? QString::number(i.procod) : i.proref;
        QString t = QStringLiteral(" ") + mtCentro(qtdeTexto(i.qtde), 10, true) + QStringLiteral(" |") + mtCentro(i.proun, 6, true) + u'|' +
                    QString(11, u' ') + u'|' + mtCentro(quarta, 9, true) + u'|' + mtEsq(i.prodes, 60, true) + u'|';
        if (m_d.layout == 1)
            t += mtDir(mtNum("#,##0.00", i.preco), 11, true) + QStringLiteral(" |") + mtDir(mtNum("#,##0.00", i.precomedio), 11, true) +
                 QStringLiteral(" |");
        linha(t);
        linha(kRegraItemEstreito);
    }
    // Added only while printing, and never reset between groups, since the summary shows the total
    // of the map.
    m_qtdeTotal += i.qtde;
    ++m_itensGrupo;
}

void TMapaTexto::rodapeEndereco()
{
    const bool e = estreito();
    // The rule and the count line, plus the 11 signature lines in layout 3, which has signatures
    // at every address.
    const int linhas = m_d.layout == 3 ? 13 : 2;
    if (!cabe(linhas)) novaPagina();
    const QString itens = QStringLiteral("%1 Itens no endereco %2").arg(m_itensGrupo).arg(m_endereco);
    // Built after the possible page break, so it names the page the footer really falls on.
    const QString pagina = QStringLiteral("Pagina : %1 de %2").arg(m_pagina).arg(m_totalPaginas);
    linha(QStringLiteral(" ") + mtRep('=', largura()));
    linha(QStringLiteral(" ") + (e ? mtEsq(itens, 41, true) + mtDir(pagina, 90, true) : mtEsq(itens, 68) + mtDir(pagina, 88)));
    if (m_d.layout == 3) assinaturas();
}

// The order matters: the footer still needs the old address and count, and the heading reads the
// new address. The next address starts on a new page even when there is room left.
void TMapaTexto::quebraEndereco(const QString &endereco)
{
    rodapeEndereco();
    novaPagina();
    m_itensGrupo = 0;
    m_endereco = endereco;
    cabecalhoEndereco();
}

void TMapaTexto::assinaturas()
{
    for (const QString &l : kAssinaturasMapa) linha(l);
}

void TMapaTexto::notas()
{
    for (const auto &nota : m_d.notas) {
        const QStringList partes =
            QuebrarTexto(QStringLiteral("OBS: Pedido - %1  %2").arg(nota.first).arg(nota.second), 128, true, false);
        for (const QString &parte : partes) {
            // Room is asked for one piece at a time, so a long note may go on to the next page.
            if (!cabe(1)) {
                if (estreito()) {
                    novaPagina();
                } else {
                    // Written straight to the output, so the line end after the form feed does not
                    // enter m_linhas. The page heading that follows restarts the count in both
                    // passes.
                    if (m_imprimindo && m_impressora) m_saida->escrever(QByteArray("\x0c\r\n"));
                    cabecalhoPagina();
                }
            }
            linha(parte);
        }
    }
}

void TMapaTexto::resumo()
{
    const bool e = estreito();
    // The wide summary has a page of its own; the narrow one follows the text before it.
    if (!e) novaPagina();
    linha(QString());
    linha(QString());
    linha(m_impressora ? kSO + QStringLiteral("Resumo :") + kDC4 : QStringLiteral("Resumo :"));
    linha(QString());
    // Both forms end the value at column 55: 20 + 35 or 40 + 15.
    const auto valor = [&](const QString &titulo, const QString &v) {
        linha(e ? mtEsq(titulo, 20) + mtDir(v, 35, true) : mtEsq(titulo, 40) + mtDir(v, 15));
    };
    const Decimal itens(static_cast<long long>(m_d.itens.size()));
    valor(QStringLiteral("Paginas:"), QStringLiteral("1 a ") + mtNum("#,##0", m_totalPaginas));
    valor(QStringLiteral("Qtde Itens:"), qtdeTexto(itens));
    valor(QStringLiteral("Qtde Volumes:"), qtdeTexto(m_qtdeTotal));
    valor(QStringLiteral("Valor total:"), mtNum("#,##0.00", m_d.valor));
    valor(QStringLiteral("Peso total:"), mtNum("#,##0.00", m_d.peso));
    // a loading without weight has no value per weight: 0,00
    if (e) valor(QStringLiteral("Valor/Peso :"), mtNum("#,##0.00", m_d.peso == Decimal() ? Decimal() : m_d.valor / m_d.peso));
    valor(QStringLiteral("Volume total:"), mtNum("#,##0.00", m_d.volume));
    localidades();
}

// Asks for 2 lines, the rule and the titles. The value column appears on the wide maps and in
// layout 1; localidades repeats that test for its rows, and the two must agree to keep the weight
// under its title.
void TMapaTexto::tituloLocalidades()
{
    if (!cabe(2)) novaPagina();
    linha(mtRep('=', largura()));
    QString t = mtEsq(QStringLiteral("Localidade"), 13) + mtEsq(QStringLiteral(" "), 50) + mtEsq(QStringLiteral("UF"), 7) +
                mtEsq(QStringLiteral("Pedidos"), 12) + mtEsq(QStringLiteral("Entregas"), 10);
    if (!estreito() || m_d.layout == 1) t += mtDir(QStringLiteral("Valor"), 20);
    linha(t + mtDir(QStringLiteral("Peso"), 20));
}

void TMapaTexto::localidades()
{
    tituloLocalidades();
    for (const TLocalidadeMapaTexto &l : m_d.localidades) {
        // After a break the titles are printed again, so the rows on each page can be read alone.
        if (!cabe(1)) {
            novaPagina();
            tituloLocalidades();
        }
        QString t = mtEsq(QString::number(l.loccod), 13) + mtEsq(l.locdes, 50) + mtEsq(l.uf, 7) +
                    mtEsq(qtdeTexto(Decimal(l.qtdepedidos)), 12) + mtEsq(qtdeTexto(Decimal(l.qtdeentregas)), 10);
        if (!estreito() || m_d.layout == 1) t += mtDir(mtNum("#,##0.00", l.valor), 20);
        linha(t + mtDir(mtNum("#,##0.00", l.peso), 20));
    }
}
