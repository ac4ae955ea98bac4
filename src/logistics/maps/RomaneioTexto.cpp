/*
 * Prints the loading summary as fixed-width text, in a simple and a detailed layout, to a printer
 * or a file. LerDadosRomaneioTexto gathers everything into one structure: its first statement
 * creates the loadings of each pass, and the later ones look those up and fill in dates, names,
 * charges and weight. EscreverRomaneioTexto then walks that structure without touching the
 * database, through a writer that keeps the current loading, page number and line count. The two
 * public print functions differ only in the layout flag and share the sequence of read, check for
 * empty, open, write and close.
 */
#include "logistics/maps/RomaneioTexto.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/data/FormatoNumero.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/NomeEmpresa.h"
#include "framework/session/Sessao.h"
#include "framework/text/Formatos.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

// The invoices of the listed loadings, each once, with the pass it belongs to (0: operations of
// class 'GC' or 'C', 1: class 'G'): not cancelled, of the company; the detailed layout takes only
// invoices with order items. Both passes are read by one statement of each kind.
QString NotasRomaneio(bool detalhado)
{
    // This is the opening "with" clause of a statement, to be followed by a select over notas. It
    // uses :0 for the array of loading codes and :1 for the company, so a statement built on it
    // must bind those two first. The distinct matters because the rows are counted and summed
    // later, and a repeated invoice would be added twice.
    return QStringLiteral("with notas as (select distinct case when opnfsta = 'G' then 1 else 0 end as passo,"
                          " nfpvcarcod, nfnum, nfserie, nfparcod, nfempparcod, nfvc, cliloccod"
                          " from nf join opnf on opnfcod = nfopnfcod and opnfsta in ('GC','C','G')"
                          " join cli on cliparcod = nfparcod join par on parcod = nfparcod"
                          " where nfpvcarcod = any(:0::integer[]) and nfempparcod = :1 and nfsta <> 'EX'") +
           (detalhado ? QStringLiteral(" and exists (select 1 from nfi join pv on pvcod = nfippcod and pvempparcod = nfinfempparcod"
                                       " where nfinfnum = nfnum and nfinfserie = nfserie and nfinfempparcod = nfempparcod"
                                       " and nfinfparcod = nfparcod)")
                      : QString()) +
           QStringLiteral(") ");
}

// The pass and loading of a row, or null when the row's loading is not in the pass's list.
TCarregamentoRomaneioTexto *CarregamentoDaLinha(TDadosRomaneioTexto &d, const QHash<int, int> posicao[2], int passo, int carregamento)
{
    // The pointer goes into the pass's list and holds only while that list does not grow.
    // LerRomaneio respects this by adding loadings in its first statement only, before any call to
    // this function.
    if (passo < 0 || passo > 1) return nullptr;
    const int i = posicao[passo].value(carregamento, -1);
    return i < 0 ? nullptr : &d.passos[passo].carregamentos[i];
}

// The order of the blocks is fixed: the first one creates the loadings and fills posicao, and the
// others find their target through it. A row for a loading that the first block did not create in
// that pass is skipped.
void LerRomaneio(TDadosRomaneioTexto &d, bool detalhado, int empresa, const QVariant &lista)
{
    const QString notas = NotasRomaneio(detalhado);
    QHash<int, int> posicao[2];   // loading code -> index in the pass's carregamentos
    {
        // The order by is needed by the loop below: the rows of one loading must come together
        // within a pass, since totals go to the last loading added and the two sets are cleared
        // when a new one starts.
        auto c = AbrirConsulta(notas + QStringLiteral("select passo, nfpvcarcod, nfparcod, coalesce(nfvc, 0) as nfvc, coalesce(cliloccod, 0) as cliloccod"
                                                      " from notas order by passo, nfpvcarcod, cliloccod, nfparcod, nfnum, nfserie"),
                               {lista, empresa});
        // These hold the distinct localities and customers of the loading being read. Three
        // invoices for customers 8, 8 and 9, all in locality 3, give notas 3, entregas 2 and
        // localidades 1. Customers without a locality share code 0 and count as one locality.
        QSet<int> localidades, clientes;
        for (; !c->eof(); c->proximo()) {
            const int p = c->inteiro(QStringLiteral("passo"));
            TPassoRomaneioTexto &passo = d.passos[p];
            const int car = c->inteiro(QStringLiteral("nfpvcarcod"));
            // The position is kept for each pass, so a loading with invoices of both classes gets
            // an entry in each, with separate totals and its own pages.
            if (!posicao[p].contains(car)) {
                posicao[p].insert(car, passo.carregamentos.size());
                TCarregamentoRomaneioTexto novo;
                novo.carregamento = car;
                passo.carregamentos << novo;
                localidades.clear();
                clientes.clear();
            }
            TCarregamentoRomaneioTexto &r = passo.carregamentos.last();
            ++r.notas;
            r.total += c->decimal(QStringLiteral("nfvc"));
            localidades.insert(c->inteiro(QStringLiteral("cliloccod")));
            clientes.insert(c->inteiro(QStringLiteral("nfparcod")));
            r.localidades = localidades.size();
            r.entregas = clientes.size();
        }
    }
    // With no loading created, the remaining statements would have nothing to fill in.
    if (d.passos[0].carregamentos.isEmpty() && d.passos[1].carregamentos.isEmpty()) return;

    // header data: the invoicing date, the carrier recorded on the loading (the simple layout's
    // "MOTORISTA"), and the driver and carrier of an invoice (the detailed layout's, looked up
    // for that layout only)
    {
        // Each lateral join takes the lowest invoice number and series whose driver or carrier
        // code is found in par, so the two names may come from different invoices. Being left
        // joins, they keep a loading that has neither, with code 0 and an empty name.
        const QString cabecalho =
            QStringLiteral("select c.carcod,"
                           " (select min(carsdhi) from cars where carscarcod = c.carcod and carscarempparcod = c.carempparcod"
                           "  and carscarsta = 'FT') as faturamento,") +
            (detalhado ? QStringLiteral(" coalesce(m.parcod, 0) as mcod, coalesce(m.pardes, '') as mdes,"
                                        " coalesce(r.parcod, 0) as rcod, coalesce(r.pardes, '') as rdes"
                                        " from car c"
                                        " left join lateral (select p.parcod, p.pardes from nf join par p on p.parcod = nf.nfmotcod"
                                        "  where nf.nfpvcarcod = c.carcod and nf.nfempparcod = c.carempparcod order by nf.nfnum, nf.nfserie limit 1) m on true"
                                        " left join lateral (select p.parcod, p.pardes from nf join par p on p.parcod = nf.nftranspcod"
                                        "  where nf.nfpvcarcod = c.carcod and nf.nfempparcod = c.carempparcod order by nf.nfnum, nf.nfserie limit 1) r on true")
                       : QStringLiteral(" coalesce(t.parcod, 0) as tcod, coalesce(t.pardes, '') as tdes"
                                        " from car c left join par t on t.parcod = c.carparcod")) +
            QStringLiteral(" where c.carcod = any(:0::integer[]) and c.carempparcod = :1");
        auto c = AbrirConsulta(cabecalho, {lista, empresa});
        for (; !c->eof(); c->proximo()) {
            // This statement gives one row for a loading, whatever its pass, so the same header
            // data is copied to its entry in pass 0 and in pass 1.
            for (int p = 0; p < 2; ++p) {
                TCarregamentoRomaneioTexto *r = CarregamentoDaLinha(d, posicao, p, c->inteiro(QStringLiteral("carcod")));
                if (!r) continue;
                // A loading without an 'FT' history row keeps its date unset, and
                // cabecalhoCarregamento then prints a blank after the label.
                if (!c->nulo(QStringLiteral("faturamento"))) r->faturamento = c->dataHora(QStringLiteral("faturamento"));
                if (detalhado) {
                    r->motorista = c->inteiro(QStringLiteral("mcod"));
                    r->motoristaNome = c->texto(QStringLiteral("mdes"));
                    r->transportadora = c->inteiro(QStringLiteral("rcod"));
                    r->transportadoraNome = c->texto(QStringLiteral("rdes"));
                } else {
                    r->motorista = c->inteiro(QStringLiteral("tcod"));
                    r->motoristaNome = c->texto(QStringLiteral("tdes"));
                }
            }
        }
    }

    // receivable instalments of each pass's invoices by charge type
    {
        // Grouping by document type and description gives one printed amount for each charge type,
        // and count(*) carries the number of instalments behind it. The order by sets the order in
        // which the charge lines are printed.
        auto c = AbrirConsulta(notas + QStringLiteral("select n.passo, n.nfpvcarcod, tctdoc, tcdes, sum(cprpgv) as cprpgv, count(*) as parcelas"
                                                      " from notas n join cpr on cprtipo = 'CRC' and cprdocnum = n.nfnum and cprdocserie = n.nfserie"
                                                      " and cprparcod = n.nfparcod and cprempparcod = n.nfempparcod"
                                                      " join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod"
                                                      " join tc on tccod = cprpgtccod"
                                                      " group by n.passo, n.nfpvcarcod, tctdoc, tcdes order by n.passo, n.nfpvcarcod, tctdoc, tcdes"),
                               {lista, empresa});
        for (; !c->eof(); c->proximo()) {
            TCarregamentoRomaneioTexto *r =
                CarregamentoDaLinha(d, posicao, c->inteiro(QStringLiteral("passo")), c->inteiro(QStringLiteral("nfpvcarcod")));
            if (!r) continue;
            r->cobrancas << TCobrancaRomaneioTexto{c->texto(QStringLiteral("tcdes")), c->decimal(QStringLiteral("cprpgv"))};
            const QString tipo = c->texto(QStringLiteral("tctdoc")).trimmed();
            const int parcelas = ValorInteiro(c->valor(QStringLiteral("parcelas")));
            // Several charge types can share a document type, so the counts are added up: two 'BO'
            // types with 3 and 2 instalments give 5 boletas. Other document types appear among the
            // amounts but in neither count.
            if (tipo == QLatin1String("BO")) r->boletas += parcelas;
            if (tipo == QLatin1String("DP")) r->duplicatas += parcelas;
        }
    }

    // gross weight of the goods of each pass's invoices
    {
        // Quantity times the unit's gross weight, summed over the items. The left join and the
        // coalesce let an item without a registered weight count as 0 instead of dropping out or
        // making the product null: 10 units of 2.5 and 4 units without weight give 25.
        auto c = AbrirConsulta(notas + QStringLiteral("select n.passo, n.nfpvcarcod, sum(nfiqtde * coalesce(uvepesob, 0)) as pesobruto"
                                                      " from notas n join nfi on nfinfnum = n.nfnum and nfinfserie = n.nfserie"
                                                      " and nfinfparcod = n.nfparcod and nfinfempparcod = n.nfempparcod"
                                                      " left join uve on uveestprocod = nfipprocod and uvessegcod = nfipuvessegcod"
                                                      " and uveestempparcod = nfinfempparcod"
                                                      " group by n.passo, n.nfpvcarcod"),
                               {lista, empresa});
        for (; !c->eof(); c->proximo()) {
            TCarregamentoRomaneioTexto *r =
                CarregamentoDaLinha(d, posicao, c->inteiro(QStringLiteral("passo")), c->inteiro(QStringLiteral("nfpvcarcod")));
            if (r && !c->nulo(QStringLiteral("pesobruto"))) r->pesoBruto = c->decimal(QStringLiteral("pesobruto"));
        }
    }

    if (detalhado) {
        // The distinct lists an order once even when several items or invoices refer to it. Orders
        // with an empty note are kept too. The notes belong to the pass, not to a loading, so each
        // loading of the pass prints the same list.
        auto c = AbrirConsulta(notas + QStringLiteral("select distinct n.passo, pvcod, coalesce(pvobsmap, '') as pvobsmap"
                                                      " from notas n join nfi on nfinfnum = n.nfnum and nfinfserie = n.nfserie"
                                                      " and nfinfparcod = n.nfparcod and nfinfempparcod = n.nfempparcod"
                                                      " join pv on pvcod = nfippcod and pvempparcod = nfinfempparcod order by n.passo, pvcod"),
                               {lista, empresa});
        for (; !c->eof(); c->proximo()) {
            const int p = c->inteiro(QStringLiteral("passo"));
            if (p < 0 || p > 1) continue;
            QString obs = c->texto(QStringLiteral("pvobsmap"));
            // A line break inside a note would split its printed line in two, so each CR and LF
            // becomes a space.
            obs.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            d.passos[p].observacoes << qMakePair(c->inteiro(QStringLiteral("pvcod")), obs);
        }
    }
}

// The text of both passes: pages of 55 (simple) or 61 (detailed) counted lines.
class TEscritaRomaneio {
public:
    // The writer keeps references to the data and the output, so both must outlive it.
    // m_impressora has to be set before the body runs, because so() reads it while the header
    // texts are made.
    TEscritaRomaneio(const TDadosRomaneioTexto &dados, TSaidaTexto &saida)
        : m_d(dados), m_saida(saida), m_impressora(saida.impressora()), m_limite(dados.detalhado ? 61 : 55)
    {
        // the page header is the same on every page but for its number: its texts made once
        m_empresa = so() + esq(m_d.nomeEmpresa, 35);
        m_emissao = QStringLiteral(" Emissao:") + dir(m_d.emissao.date().toString(FormatoData), 10);
        // These three lines and the company line are the four that cabecalhoPagina counts. Adding
        // or removing one here means changing the number there.
        m_cabecalho = {so() + esq(QStringLiteral("Relatorio de faturamento diario"), 44) + dir(QStringLiteral("Hora...:"), 14) +
                           dir(m_d.emissao.time().toString(FormatoHora), 10),
                       so() + QString(48, u' ') + dir(QStringLiteral("Usuario:"), 10) + dir(m_d.usuario, 10), QString(137, u'=')};
    }

    void escrever()
    {
        // The lengths 12 and 14 are given because the third byte is zero, and a plain C string
        // would end there. The literal is split before "2" because that digit would otherwise be
        // read as part of the hexadecimal escape. Change the length together with the bytes.
        if (m_impressora) {
            // draft, 10 cpi, condensed, 1/6" lines, (simple: no skip over the perforation), 66/360" lines
            m_saida.escrever(m_d.detalhado ? QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "2\x1b+B", 12)
                                           : QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "2\x1bO\x1b+B", 14));
            m_saida.descarregar();
        }
        for (int p = 0; p < 2; ++p) {
            const TPassoRomaneioTexto &passo = m_d.passos[p];
            if (passo.carregamentos.isEmpty()) continue;
            // This separator is written before the page header, which restarts the line count at
            // 4, so its two lines are not counted.
            if (p == 1 && m_d.detalhado) {
                direta(QStringLiteral(" "));
                direta(QString(137, u'*'));
            }
            for (const TCarregamentoRomaneioTexto &r : passo.carregamentos) {
                // The loading must be set before the headers are written, as they read it through
                // m_car, also when linha repeats them on a later page. Page numbers restart at 1
                // for each loading.
                m_car = &r;
                m_pagina = 0;
                cabecalhoPagina();
                cabecalhoCarregamento();
                if (m_d.detalhado)
                    resumoDetalhado(passo);
                else
                    resumoSimples();
                // On a printer each loading ends by ejecting its page, so the next one starts on
                // fresh paper. In a file the pages simply follow one another.
                if (m_impressora) {
                    m_saida.escrever(QByteArray("\x0c"));
                    m_saida.descarregar();
                }
            }
        }
    }

private:
    static QString esq(const QString &t, int w, bool cortar = false) { return AlinharTexto(t, w, QStringLiteral("e"), cortar); }
    static QString dir(const QString &t, int w) { return AlinharTexto(t, w, QStringLiteral("d"), false); }
    QString valor(const Decimal &v) const { return m_formatoValor.formatar(v); }
    // SO starts double-width printing and DC4 ends it on an ESC/P printer. Both are empty for a
    // file, where they would show up as stray characters.
    QString so() const { return m_impressora ? QString(QChar(0x0E)) : QString(); }
    QString dc4() const { return m_impressora ? QString(QChar(0x14)) : QString(); }

    // Lines written this way are not counted and never start a page. A caller whose lines should
    // count must add them to m_linhas, as the two header methods do.
    void direta(const QString &texto) { m_saida.escrever(texto + QStringLiteral("\r\n")); }
    // A counted line: a new page first when it does not fit.
    void linha(const QString &texto)
    {
        // The two headers take 4 + 3 = 7 lines, which leaves 48 counted lines a page in the simple
        // layout (55) and 54 in the detailed one (61). The headers use direta, so they cannot come
        // back into this check. The page header must come first, since it sets the count that the
        // loading header adds to.
        if (m_linhas + 1 > m_limite) {
            if (m_impressora) m_saida.escrever(QByteArray("\x0c"));
            cabecalhoPagina();
            cabecalhoCarregamento();
        }
        direta(texto);
        ++m_linhas;
    }

    void cabecalhoPagina()
    {
        ++m_pagina;
        direta(m_empresa + dir(QStringLiteral("Pagina: ") + m_formatoPagina.formatar(m_pagina), 14) + m_emissao);
        for (const QString &l : m_cabecalho) direta(l);
        // Set, not added: this is where the count of the previous page is dropped.
        m_linhas = 4;
    }

    void cabecalhoCarregamento()
    {
        const QString data = m_car->faturamento.isValid() ? m_car->faturamento.toString(FormatoDataHora) : QString();
        // The SO code stays outside the aligned text, so the 28 columns hold printed characters
        // only and the date label starts at the same place on printer and file.
        const QString primeira = so() + esq(QStringLiteral("CARREGAMENTO : ") + m_formatoCarregamento.formatar(m_car->carregamento), 28) +
                                 QStringLiteral("DATA DO FATURAMENTO: ") + data;
        if (m_d.detalhado) {
            direta(primeira + dc4());
            direta(esq(QStringLiteral("MOTORISTA : ") + QString::number(m_car->motorista) + QStringLiteral(" - ") + m_car->motoristaNome, 56, true));
            direta(esq(QStringLiteral("TRANSPORTADORA: ") + QString::number(m_car->transportadora) + QStringLiteral(" - ") +
                           m_car->transportadoraNome,
                       100, true));
        } else {
            direta(primeira);
            direta(QStringLiteral("MOTORISTA : ") + m_formatoMotorista.formatar(m_car->motorista) + QStringLiteral(" - ") +
                   m_car->motoristaNome + dc4());
            direta(QString(137, u'-'));
        }
        // Both branches above write three lines; keep this number in step with them.
        m_linhas += 3;
    }

    // Writes nine fixed lines plus one for each charge type, all counted. With 48 lines free after
    // the headers, up to 39 charge types fit on one page, and a longer list continues on a new
    // page under repeated headers.
    void resumoSimples()
    {
        const TCarregamentoRomaneioTexto &r = *m_car;
        linha(QString(137, u'='));
        linha(esq(QStringLiteral("TOTAL GERAL :"), 30) + dir(valor(r.total), 20));
        linha(QStringLiteral(" "));
        // The widths 9 + 15 + 26 make 50, the same as the 30 + 20 of the other lines, so all
        // amounts end in one column.
        for (const TCobrancaRomaneioTexto &c : r.cobrancas)
            linha(esq(QStringLiteral("TOTAL EM "), 9) + esq(c.tcdes + QLatin1Char(':'), 15) + dir(valor(c.valor), 26));
        const QPair<const char *, int> contagens[] = {{"NUM. NOTAS FISCAIS :", r.notas},
                                                      {"NUM. BOLETAS BANCARIAS :", r.boletas},
                                                      {"NUM. DUPLICATAS :", r.duplicatas},
                                                      {"NUM. LOCALIDADES :", r.localidades},
                                                      {"NUM. ENTREGAS :", r.entregas}};
        for (const auto &c : contagens) linha(esq(QString::fromLatin1(c.first), 30) + dir(QString::number(c.second), 20));
        linha(esq(QStringLiteral("PESO BRUTO DA CARGA :"), 30) + dir(valor(r.pesoBruto), 20));
    }

    // The 48 dashes fill columns 4 to 51, between the bars that the box rows put in columns 3 and
    // 52.
    void caixa() { linha(QStringLiteral("   ") + QString(48, u'-')); }

    void resumoDetalhado(const TPassoRomaneioTexto &passo)
    {
        const TCarregamentoRomaneioTexto &r = *m_car;
        linha(QString(137, u'='));
        linha(esq(QStringLiteral("TOTAL GERAL :"), 30) + dir(valor(r.total), 20));
        linha(QStringLiteral(" "));
        caixa();
        // The title is 31 characters long, more than its width of 25, and is not cut. With the 21
        // that follow, the closing bar lands in column 52 like those of the rows below, whose
        // widths are 30 + 22.
        linha(esq(QStringLiteral("  | TOTAL DOS TIPO DE COBRANCA "), 25) + dir(QStringLiteral("|"), 21));
        for (const TCobrancaRomaneioTexto &c : r.cobrancas)
            linha(esq(QStringLiteral("  | ") + c.tcdes + QLatin1Char(':'), 30) + dir(valor(c.valor) + QStringLiteral(" |"), 22));
        caixa();
        linha(esq(QStringLiteral("  | NUM. LOCALIDADES :"), 30) + dir(QString::number(r.localidades) + QStringLiteral(" |"), 22));
        linha(esq(QStringLiteral("  | NUM. ENTREGAS :"), 30) + dir(QString::number(r.entregas) + QStringLiteral(" |"), 22));
        linha(esq(QStringLiteral("  | PESO BRUTO DA CARGA :"), 30) + dir(valor(r.pesoBruto) + QStringLiteral(" |"), 22));
        caixa();
        // From here on the lines are uncounted, so the order notes follow the box without a
        // repeated page header, however many there are.
        direta(QStringLiteral(" "));
        if (!passo.observacoes.isEmpty()) {
            direta(QStringLiteral("OBS:"));
            for (const auto &o : passo.observacoes)
                direta(esq(QStringLiteral("Ped:") + QString::number(o.first) + QLatin1Char('-') + o.second, 51, true));
        }
        direta(QString(137, u'='));
    }

    const TDadosRomaneioTexto &m_d;
    TSaidaTexto &m_saida;
    bool m_impressora;
    int m_limite;
    int m_linhas = 0;
    int m_pagina = 0;
    // Null until escrever picks a loading. The header and summary methods dereference it without a
    // check, so they may run only inside that loop.
    const TCarregamentoRomaneioTexto *m_car = nullptr;
    const TFormatoNumero m_formatoValor{QStringLiteral("#,##0.00")}, m_formatoPagina{QStringLiteral("0000")},
        m_formatoCarregamento{QStringLiteral("0000000")}, m_formatoMotorista{QStringLiteral("000000")};
    QString m_empresa, m_emissao;   // the page header's first line around its page number
    QStringList m_cabecalho;        // and its other three lines
};

void ImprimirRomaneioTexto(bool detalhado, const QList<int> &carregamentos, const QString &porta)
{
    // everything read before the output opens: a database error leaves nothing half-written
    const TDadosRomaneioTexto dados = LerDadosRomaneioTexto(detalhado, EmpresaAtual, carregamentos);
    // The check comes before the output is opened, so an empty result shows the message and
    // creates no print job or file.
    if (dados.vazio()) {
        MostrarMensagem(MensagemRomaneioVazio, tmInformacao);
        return;
    }
    std::unique_ptr<TSaidaTexto> saida = AbrirSaidaTexto(porta, QStringLiteral("Romaneio.txt"));
    EscreverRomaneioTexto(dados, *saida);
    // Closing is left to this function, because EscreverRomaneioTexto only writes and leaves the
    // output open.
    saida->fechar();
}

} // namespace

// The header data is filled in even for an empty list, which returns with both passes empty and
// without running the invoice statements.
TDadosRomaneioTexto LerDadosRomaneioTexto(bool detalhado, int empresa, const QList<int> &carregamentos)
{
    TDadosRomaneioTexto d;
    d.detalhado = detalhado;
    d.nomeEmpresa = NomeEmpresa();
    d.usuario = UsuarioLogado.toUpper();
    // The date and time are read once from the server, so all pages of a run show the same moment,
    // whatever the clock of the workstation says.
    d.emissao = DataHoraServidor();
    if (carregamentos.isEmpty()) return d;
    LerRomaneio(d, detalhado, empresa, ArrayInteirosSQL(carregamentos));
    return d;
}

void EscreverRomaneioTexto(const TDadosRomaneioTexto &dados, TSaidaTexto &saida)
{
    TEscritaRomaneio escrita(dados, saida);
    escrita.escrever();
}

void ImprimirRomaneioSimples(const QList<int> &carregamentos, const QString &porta) { ImprimirRomaneioTexto(false, carregamentos, porta); }

void ImprimirRomaneioDetalhado(const QList<int> &carregamentos, const QString &porta) { ImprimirRomaneioTexto(true, carregamentos, porta); }
