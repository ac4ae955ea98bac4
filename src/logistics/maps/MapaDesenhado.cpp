/*
 * Draws the separation maps of a set of loadings or orders on portrait A4, in several layouts that
 * share one drawing class. The item rows are read in full first, and the drawing then runs in the
 * callback handed to the preview. A table of positions holds most of what differs between layouts,
 * and tests on the layout number cover the rest. The class walks the rows once and changes group
 * when the key changes, so the rows must come sorted by that key. Routes, vehicles and closing
 * figures come from further queries made while drawing.
 */
#include "logistics/maps/MapaDesenhado.h"

#include "logistics/maps/CatalogoMapa.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/session/NomeEmpresa.h"
#include "framework/session/Sessao.h"
#include "framework/text/Formatos.h"

namespace {

// Where each drawn map puts its elements (centimetres).
struct TPosicoesMapa {
    int layout;                 // 5, 6, 7, 8 or 10
    // Vertical position where each page starts; cabecalhoPagina goes back to it after a break.
    double primeiraLinha;
    double x0;
    // The loading codes are appended to this title, while tituloSimples is printed as it stands
    // when the map has no loading.
    QString tituloCarregamento;
    QString tituloSimples;
    double rotaX, rotaLargura;
    double placaX, motoristaX;
    bool porPedido;             // groups by order (else by warehouse address)
    bool fracionado;            // reads conf_usa_qtde_frac
    double totalRotuloX, totalValorX;
    bool contagemPedidos;
    double pedidosX;
    int larguraPedidos;         // "Pedidos: " + the list given
    int larguraListaCarga;      // the loading's orders
};

// Filled by position, so a field added to TPosicoesMapa needs its value at the same place in each
// row. The order of the rows matters too: posicoesMapa falls back on the first, and layout 5,
// which has no row, borrows the second by index.
const TPosicoesMapa kPosicoesMapas[] = {
    {6, 1.0, 0.9, QStringLiteral("MAPA DE SEPARAÇÃO - CARREGAMENTO: "), QStringLiteral("MAPA DE SEPARAÇÃO"), 5.5, 55, 10, 14, false, true, 0.9, 7,
     true, 0.9, 60, 100},
    {7, 0.3, 0.7, QStringLiteral("Mapa de separacao - Carregamento: "), QStringLiteral("Mapa de separacao"), 5, 52, 7, 13, false, false, 0.3, 5,
     false, 0.3, 100, 100},
    {8, 0.3, 0.7, QStringLiteral("Mapa de separacao - Carregamento: "), QStringLiteral("Mapa de separacao"), 5, 52, 7, 13, true, true, 0.3, 5,
     true, 0.3, 100, 100},
    {10, 0.3, 0.7, QStringLiteral("Mapa de separacao - Carregamento: "), QStringLiteral("Mapa de separacao"), 5.5, 55, 7, 13, false, true, 0.7,
     6.4, true, 0.3, 60, 70},
};

const TPosicoesMapa &posicoesMapa(int layout)
{
    for (const TPosicoesMapa &p : kPosicoesMapas)
        if (p.layout == layout) return p;
    return kPosicoesMapas[0];
}

struct TItemMapaDesenhado {
    Decimal qtde;
    QString proun, prodes, proref, estend, embalagem;
    int procod = 0;
    int pvcod = 0;
};

// The map's orders: by loading, or with none by the order list; two values.
struct TSelecaoMapa {
    QList<int> carregamentos;
    QList<int> pedidos;
    QString condicao() const
    {
        // Loadings win when both lists are filled. codigos() makes the same choice and has to keep
        // doing so, because the column tested here and the codes bound to :0 belong together.
        return carregamentos.isEmpty() ? QStringLiteral("pvcod = any(:0::integer[])") : QStringLiteral("pvcarcod = any(:0::integer[])");
    }
    QString codigos() const { return ArrayInteirosSQL(carregamentos.isEmpty() ? pedidos : carregamentos); }
    QString textoCarregamentos() const
    {
        QStringList t;
        for (int c : carregamentos) t << QString::number(c);
        return t.join(QLatin1Char(','));
    }
    QString textoPedidos() const
    {
        QStringList t;
        for (int c : pedidos) t << QString::number(c);
        return t.join(QLatin1Char(','));
    }
};

// The item SELECT of a drawn layout (9: the first report of layout 9).
QString sqlItensMapa(int layout, const TSelecaoMapa &s)
{
    QString colunas, grupo, ordem = QStringLiteral(" order by estend, prodes, procod");
    const QString descricao = DescricaoItemMapa() + QStringLiteral(" as prodes");
    // Each branch must supply prodes, embalagem and pvcod, because lerItensMapaSQL reads them by
    // name; constants stand in where a layout has no use for one.
    switch (layout) {
    case 5:
        colunas = SegmentoItemMapa() + QStringLiteral(" as prodes, ") + EmbalagemItemMapa() + QStringLiteral(" as embalagem, 0 as pvcod");
        grupo = QStringLiteral("pviprocod, segdes, ssegdes, prodes, uve.uvedes, estend, proref, pviuveun, proqem, pviuvemult, marcasdes");
        break;
    case 8:
        colunas = descricao + QStringLiteral(", '' as embalagem, pvcod");
        grupo = QStringLiteral("pvcod, pviprocod, estend, proref, pviuveun, proqem, pviuvemult, segdes, ssegdes, marcasdes, prodes, uve.uvedes");
        ordem = QStringLiteral(" order by pvcod, estend, prodes, procod");
        break;
    // These rows are drawn with the positions of layout 6, yet within an address they stay sorted
    // by description, where layout 6 itself sorts by reference.
    case 9:
        colunas = descricao + QStringLiteral(", '' as embalagem, 0 as pvcod");
        grupo = QStringLiteral("pviprocod, estend, proref, pviuveun, proqem, pviuvemult, segdes, ssegdes, marcasdes, prodes, uve.uvedes");
        break;
    default:
        colunas = descricao + QStringLiteral(", '' as embalagem, 0 as pvcod");
        grupo = QStringLiteral("pviprocod, estend, proref, pviuveun, proqem, pviuvemult, segdes, ssegdes, marcasdes, prodes, uve.uvedes");
        if (layout == 6) ordem = QStringLiteral(" order by estend, proref, prodes, procod");
        break;
    }
    // A single arg call with all four texts replaces them in one pass, so a percent sign inside an
    // inserted expression is left alone.
    return QStringLiteral("select sum(pviqtdeatecar) as qtde, coalesce(pviuveun, '') as proun, pviprocod as procod, coalesce(proref, '') as proref,"
                          " coalesce(estend, '') as estend, %1"
                          " from pv join pvi on pvsta <> 'EX' and pvempparcod = :1 and pvempparcod = pvipvempparcod and pvcod = pvipvcod"
                          "  and pviqtdeatecar > 0"
                          " join opnf on opnfcod = pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G')"
                          " %4"
                          " where %2 group by %3")
               .arg(colunas, s.condicao(), grupo, JuncaoCatalogoItemMapa()) +
           ordem;
}

// ExecutarMapaSeparacaoNotas also comes through here with its own statement, so the eight names
// read below are what an item query must return. Trimming the address also lets neighbouring rows
// that differ just in outer blanks fall in the same group.
QList<TItemMapaDesenhado> lerItensMapaSQL(const QString &sql, const QVariantList &args)
{
    auto q = AbrirConsulta(sql, args);
    QList<TItemMapaDesenhado> itens;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TItemMapaDesenhado i;
        i.qtde = q->decimal(QStringLiteral("qtde"));
        i.proun = q->texto(QStringLiteral("proun")).trimmed();
        i.prodes = q->texto(QStringLiteral("prodes")).trimmed();
        i.proref = q->texto(QStringLiteral("proref")).trimmed();
        i.estend = q->texto(QStringLiteral("estend")).trimmed();
        i.embalagem = q->texto(QStringLiteral("embalagem")).trimmed();
        i.procod = q->inteiro(QStringLiteral("procod"));
        i.pvcod = q->inteiro(QStringLiteral("pvcod"));
        itens << i;
    }
    return itens;
}

QList<TItemMapaDesenhado> lerItensMapa(int layout, const TSelecaoMapa &s)
{
    // the values in the order they appear: the company, then the codes
    // by number: the selection's codes are ":0", the company ":1"
    return lerItensMapaSQL(sqlItensMapa(layout, s), QVariantList{s.codigos(), EmpresaAtual});
}

QString mdEsq(const QString &t, int w, bool cortar = false) { return AlinharTexto(t, w, QStringLiteral("e"), cortar); }
QString mdDir(const QString &t, int w, bool cortar = false) { return AlinharTexto(t, w, QStringLiteral("d"), cortar); }

// One run of a drawn map: the walker over the positions of its map.
class TDesenhoMapa {
public:
    // Keeps references to its arguments, so the positions, selection, items and page must outlive
    // the run.
    TDesenhoMapa(const TPosicoesMapa &pos, const TSelecaoMapa &s, const QList<TItemMapaDesenhado> &itens, TPaginaDesenhada &p)
        : m_pos(pos), m_sel(s), m_itens(itens), m_p(p)
    {
    }
    void desenhar();
    void desenharLista();   // layout 5

private:
    void texto(const QString &t, double x, bool negrito = false, bool avancar = true);
    void quebraPagina();
    void cabecalhoPagina();
    void blocoRotas();
    void cabecalhoGrupo(const TItemMapaDesenhado *primeiro);
    void rodapeGrupo();
    void linhaItem(const TItemMapaDesenhado &i);
    void fechamento();
    // The value whose change starts a new group: order 310 gives the text 310, and the other maps
    // use the address, which is empty for a product without one.
    QString chave(const TItemMapaDesenhado &i) const { return m_pos.porPedido ? QString::number(i.pvcod) : i.estend; }
    QString quantidade(const Decimal &q) const
    {
        return m_fracionado ? FormatarNumero(QStringLiteral("#,##0.00"), q) : FormatarNumero(QStringLiteral("#0"), q);
    }
    QString selecaoPedidos() const;

    const TPosicoesMapa &m_pos;
    const TSelecaoMapa &m_sel;
    const QList<TItemMapaDesenhado> &m_itens;
    TPaginaDesenhada &m_p;
    // Stays false in desenharLista; desenhar sets it before the first row.
    bool m_fracionado = false;
    // Read once per run, so that the pages of a map show the same time.
    QDateTime m_emissao;
    QString m_chave;
    // rodapeGrupo clears the group's figures, while the totals run on to the end and are printed
    // by fechamento.
    int m_itensGrupo = 0, m_itensTotal = 0;
    Decimal m_qtdeGrupo, m_qtdeTotal;
};

// Tests the limit before printing. The pieces of a row are printed with avancar false, so the line
// does not move between them and a break can fall before the first piece but not inside the row.
void TDesenhoMapa::texto(const QString &t, double x, bool negrito, bool avancar)
{
    if (m_p.alemDoLimite()) quebraPagina();
    m_p.imprimir(t, x, negrito, avancar);
}

// The number goes up before the header is drawn, because the header prints it. That header writes
// straight to the page and not through texto, so a break cannot trigger another one.
void TDesenhoMapa::quebraPagina()
{
    m_p.regua();
    ++m_p.pagina;
    m_p.novaPagina();
    cabecalhoPagina();
}

void TDesenhoMapa::cabecalhoPagina()
{
    m_p.linha = m_pos.primeiraLinha;
    m_p.regua();
    m_p.imprimir(mdEsq(NomeFantasiaEmpresa(), 52), m_pos.x0, false, false);
    m_p.imprimir(mdEsq(QStringLiteral("Pagina: ") + FormatarNumero(QStringLiteral("0000"), m_p.pagina), 15), 17.8);
    // Loadings 12 and 15 give the text 12,15 after the title.
    const QString cars = m_sel.textoCarregamentos();
    m_p.imprimir(mdEsq(cars.isEmpty() ? m_pos.tituloSimples : m_pos.tituloCarregamento + cars, 43), m_pos.x0, true, false);
    if (m_pos.layout == 10) {
        const QString emissao = m_emissao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        m_p.imprimir(QStringLiteral("Emissao: ") + emissao, 11.2);
        // the newest assembly and mapping of the loading, or the emission when there is none
        for (const auto &[rotulo, status] : {std::pair{QStringLiteral("Data/hora Montagem:   "), QStringLiteral("MT")},
                                             std::pair{QStringLiteral("Data/hora Mapeamento: "), QStringLiteral("MP")}}) {
            // Asked again on each page of layout 10. max over no rows is null, which makes the
            // date invalid, and an empty list of loadings ends the same way.
            const QDateTime momento =
                SelecionarValor(QStringLiteral("select max(carsdhi) from cars where carscarcod = any(:0::integer[]) and carscarempparcod = :1"
                                               " and carscarsta = :2"),
                                QVariantList{ArrayInteirosSQL(m_sel.carregamentos), EmpresaAtual, status})
                    .toDateTime();
            m_p.imprimir(mdEsq(rotulo + (momento.isValid() ? momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : emissao), 21), 0.7);
        }
    } else {
        m_p.imprimir(mdEsq(QStringLiteral("Emissao:") + m_emissao.date().toString(FormatoData), 21) +
                         mdDir(QStringLiteral("Usuario:") + UsuarioLogado.toUpper(), 10),
                     13.2);
    }
    m_p.regua();
}

QString TDesenhoMapa::selecaoPedidos() const { return m_sel.condicao(); }

// The label does not advance the line, so the first route prints beside it at rotaX and the next
// ones below. Both queries bind the company as :0, so the condition's :0 becomes :1;
// selecaoPedidos returns a new string, and the replace changes that copy alone.
void TDesenhoMapa::blocoRotas()
{
    texto(mdEsq(QStringLiteral("Rota(s)/Localidade(s): "), 52), m_pos.x0, false, false);
    // the map's orders read first, through the loading's (or the order's) index, and only then
    // joined to their operations and customers: the planner otherwise may walk every sale
    // operation and customer and look up the loading's orders for each pair
    auto r = AbrirConsulta(QStringLiteral("with pedidos as materialized (select pvopnfcod, pvcliparcod from pv"
                                          " where pvsta <> 'EX' and pvempparcod = :0 and ") +
                               selecaoPedidos().replace(QStringLiteral(":0"), QStringLiteral(":1")) +
                               QStringLiteral(") select distinct rotacod, rotades, loccod, locdes from pedidos"
                                              " join opnf on opnfcod = pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G')"
                                              " join cli on pvcliparcod = cliparcod join loc on loccod = cliloccod join rota on locrotacod = rotacod"
                                              " order by loccod, locdes"),
                           QVariantList{EmpresaAtual, m_sel.codigos()});
    for (r->primeiro(); !r->eof(); r->proximo())
        texto(mdEsq(QStringLiteral("%1 - %2/%3 - %4")
                        .arg(r->inteiro(QStringLiteral("rotacod")))
                        .arg(r->texto(QStringLiteral("rotades")).trimmed())
                        .arg(r->inteiro(QStringLiteral("loccod")))
                        .arg(r->texto(QStringLiteral("locdes")).trimmed()),
                    int(m_pos.rotaLargura)),
              m_pos.rotaX);
    // the company's loadings only (the other maps read any company's vehicle rows alike)
    auto v = AbrirConsulta(QStringLiteral("select distinct carveicod, coalesce(veides, '') as veides, coalesce(veimotcod, 0) as veimotcod,"
                                          " coalesce(veiplaca, '') as veiplaca, coalesce(pardes, '') as pardes from car"
                                          " join pv on pvcarcod = carcod and pvempparcod = carempparcod"
                                          " left join vei on veicod = carveicod left join par on veimotcod = parcod where pvempparcod = :0 and ") +
                               selecaoPedidos().replace(QStringLiteral(":0"), QStringLiteral(":1")) + QStringLiteral(" order by carveicod"),
                           QVariantList{EmpresaAtual, m_sel.codigos()});
    // The inner join to car drops orders that have no loading, so a map of such orders prints no
    // vehicle line. Vehicle and driver are left joined, and a vehicle without a driver shows the
    // code 0 and an empty name. The three pieces share one line, which the last one advances.
    for (v->primeiro(); !v->eof(); v->proximo()) {
        texto(mdEsq(QStringLiteral("Veiculo: %1 - %2").arg(v->inteiro(QStringLiteral("carveicod"))).arg(v->texto(QStringLiteral("veides")).trimmed()), 52),
              m_pos.x0, false, false);
        texto(mdEsq(QStringLiteral("placa: ") + v->texto(QStringLiteral("veiplaca")).trimmed(), 52), m_pos.placaX, false, false);
        texto(mdEsq(QStringLiteral("Motorista : %1 - %2").arg(v->inteiro(QStringLiteral("veimotcod"))).arg(v->texto(QStringLiteral("pardes")).trimmed()), 52),
              m_pos.motoristaX);
    }
    m_p.regua();
}

// primeiro is null when the map has no items, and the order looked up is then 0. The address
// heading prints m_chave instead, so callers set the key before they call.
void TDesenhoMapa::cabecalhoGrupo(const TItemMapaDesenhado *primeiro)
{
    if (m_p.alemDoLimite()) quebraPagina();
    struct Coluna {
        QString titulo;
        double x;
    };
    QList<Coluna> colunas;
    if (m_pos.porPedido) {
        const int pedido = primeiro ? primeiro->pvcod : 0;
        // The indexes used below follow this select list: 1 and 2 are the customer's code and
        // name, 3 and 5 the R.C.A.'s code and parfan. If the order is not found, value() on the
        // empty list returns an invalid variant instead of failing.
        const QVariantList c = SelecionarValor(QStringLiteral("select pvcod, pvcliparcod, c.pardes, pvparcod, r.pardes, r.parfan from pv"
                                                             " join par c on c.parcod = pvcliparcod join par r on r.parcod = pvparcod"
                                                             " where pvcod = :0 and pvempparcod = :1"),
                                              QVariantList{pedido, EmpresaAtual})
                                   .toList();
        texto(mdEsq(QStringLiteral("Cliente: "), 12), 0.7, true, false);
        texto(mdEsq(ValorTexto(c.value(2)).trimmed() + QStringLiteral(" - ") + QString::number(ValorInteiro(c.value(1))), 12), 2, false, false);
        texto(mdEsq(QStringLiteral("R.C.A.: "), 12), 10, true, false);
        texto(mdEsq(ValorTexto(c.value(5)).trimmed() + QStringLiteral(" - ") + QString::number(ValorInteiro(c.value(3))), 12), 11.5, false, false);
        texto(mdEsq(QStringLiteral("Pedido: "), 12), 17, true, false);
        texto(mdEsq(QString::number(ValorInteiro(c.value(0))), 12), 19, false, false);
        m_p.linhaEmBranco();
    } else {
        texto(mdEsq(QStringLiteral("Endereçamento:"), 12), m_pos.x0, true, false);
        texto(mdEsq(m_chave, 12), 4);
        m_p.linhaEmBranco();
    }
    // linhaItem repeats these horizontal positions as literals, so a column moved here alone would
    // no longer stand over its data.
    if (m_pos.layout == 6)
        colunas = {{QStringLiteral("Codigo"), 0.9}, {QStringLiteral("Referencia"), 3}, {QStringLiteral("Qtde"), 5},
                   {QStringLiteral("Qtde. Sep."), 6}, {QStringLiteral("UN"), 8}, {QStringLiteral("Produto"), 9}};
    else if (m_pos.layout == 10)
        colunas = {{QStringLiteral("Qtde"), 0.7},    {QStringLiteral("Qtde. Sep."), 2},  {QStringLiteral("UN"), 4},
                   {QStringLiteral("Produto"), 4.9}, {QStringLiteral("Referencia"), 15}, {QStringLiteral("Codigo"), 19}};
    else
        colunas = {{QStringLiteral("Qtde"), 0.7}, {QStringLiteral("Qtde. Sep."), 2}, {QStringLiteral("UN"), 4}, {QStringLiteral("Produto"), 4.9},
                   {QStringLiteral("Codigo"), 19}};
    // The last title is the one that advances the line, which keeps the titles in a single row.
    for (int i = 0; i < colunas.size(); ++i) {
        const bool curta = colunas[i].titulo == QLatin1String("Qtde. Sep.") || colunas[i].titulo == QLatin1String("UN");
        texto(mdEsq(colunas[i].titulo, curta ? 4 : 12), colunas[i].x, true, i == colunas.size() - 1);
    }
}

// Prints the group that has just ended, so it must run before the next item is counted. Items are
// printed lines and volumes are the sum of quantities: lines of 3 and 4.5 units make 2 items and
// 7.5 volumes.
void TDesenhoMapa::rodapeGrupo()
{
    if (m_p.alemDoLimite()) quebraPagina();
    m_p.linhaEmBranco();
    texto(mdEsq(QStringLiteral("%1%2%3 volume(s) ")
                    .arg(m_itensGrupo)
                    .arg(m_pos.porPedido ? QStringLiteral(" iten(s) do pedido - ") : QStringLiteral(" iten(s) do endereço - "))
                    .arg(FormatarNumero(QStringLiteral("#0.####"), m_qtdeGrupo)),
                10),
          m_pos.x0);
    m_p.regua();
    m_itensGrupo = 0;
    m_qtdeGrupo = Decimal();
}

void TDesenhoMapa::linhaItem(const TItemMapaDesenhado &i)
{
    if (m_p.alemDoLimite()) quebraPagina();
    // With addresses A, A, B the third row closes A with 2 items and opens B. The key changes
    // between the two calls because the address heading prints the new one.
    if (chave(i) != m_chave) {
        rodapeGrupo();
        m_chave = chave(i);
        cabecalhoGrupo(&i);
        // The footer and heading may have used up the page, so the limit is tested again before
        // the row.
        if (m_p.alemDoLimite()) quebraPagina();
    }
    const QString codigo = mdEsq(FormatarNumero(QStringLiteral("#0000"), Decimal(i.procod)), 6);
    const QString ref = mdEsq(i.proref.isEmpty() ? QStringLiteral(" ") : i.proref, 6);
    const QString qtde = mdEsq(quantidade(i.qtde), 12);
    const QString sep = mdEsq(QStringLiteral("_______"), 10);
    // Layout 6 leads with code and reference, the others with the quantity. In both branches the
    // last piece advances the line.
    if (m_pos.layout == 6) {
        texto(codigo, 0.9, false, false);
        texto(ref, 3, false, false);
        texto(qtde, 5, false, false);
        texto(sep, 6, true, false);
        texto(mdEsq(i.proun, 4), 8, false, false);
        texto(mdEsq(i.prodes, 12), 9);
    } else {
        texto(qtde, 0.7, false, false);
        texto(sep, 2, true, false);
        texto(mdEsq(i.proun, 4), 4, false, false);
        texto(mdEsq(i.prodes, 12), 4.9, false, false);
        if (m_pos.layout == 10) texto(ref, 15, false, false);
        texto(codigo, 19);
    }
    // Counted after the drawing, so that a footer printed earlier in this call does not include
    // the item that opened the new group.
    ++m_itensGrupo;
    ++m_itensTotal;
    m_qtdeGrupo += i.qtde;
    m_qtdeTotal += i.qtde;
}

void TDesenhoMapa::fechamento()
{
    m_p.linhaEmBranco();
    // The queries that use this condition bind the company as :0 and the codes as :1, in the order
    // of valores, so it is renumbered once for them.
    const QString cond = selecaoPedidos().replace(QStringLiteral(":0"), QStringLiteral(":1"));
    const QVariantList valores{EmpresaAtual, m_sel.codigos()};
    if (m_pos.layout == 10 && !m_sel.carregamentos.isEmpty()) {
        // nullif turns a blank remark into null, which string_agg skips: "A", a blank one and "B"
        // give "A B".
        const QString obs = ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nullif(trim(coalesce(carobs, '')), ''), ' ' order by carcod)"
                                                                     " from car where carempparcod = :0 and carcod = any(:1::integer[])"),
                                                       QVariantList{EmpresaAtual, ArrayInteirosSQL(m_sel.carregamentos)}));
        if (!obs.trimmed().isEmpty()) {
            texto(mdEsq(QStringLiteral("Observação: "), 50), 0.7, true, false);
            texto(mdEsq(obs, 250, true), 6.4);
        }
    }
    // Layout 8 rounds each item's weight to four decimals before the sum, while the others add the
    // full products, so their totals can differ slightly: two items of 0.00005 make 0.0002 in
    // layout 8 and 0.0001 elsewhere. A packaging without a weight adds zero.
    const QString peso = m_pos.layout == 8 ? QStringLiteral("cast(pviqtdeatecar * coalesce(uve.uvepesobruto, 0) as numeric(14,4))")
                                           : QStringLiteral("pviqtdeatecar * coalesce(uve.uvepesobruto, 0)");
    const Decimal pesoBruto = ValorDecimal(SelecionarValor(
        QStringLiteral("select sum(%1) from pv join pvi on pvempparcod = :0 and pvsta <> 'EX' and pvipvcod = pvcod and pvipvempparcod = pvempparcod"
                       " join opnf on opnfcod = pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G')"
                       "%2 where ")
                .arg(peso, JuncaoEmbalagemItemMapa()) +
            cond,
        valores));
    QVariantList contagem;
    // The first figure is the number of orders and the second those whose opnftopnfcod is VE,
    // printed as deliveries. The sum over no rows would be null, so it is turned into zero.
    if (m_pos.contagemPedidos)
        contagem = SelecionarValor(QStringLiteral("select count(pvcod), coalesce(sum(case when opnftopnfcod in ('VE') then 1 else 0 end), 0)"
                                                  " from pv join opnf on opnfcod = pvopnfcod and pvempparcod = :0 where ") +
                                       cond,
                                   valores)
                       .toList();
    // Prints the label without advancing and then the value, so each total takes one line.
    const auto total = [&](const QString &rotulo, const QString &valor) {
        texto(mdEsq(rotulo, 50, true), m_pos.totalRotuloX, true, false);
        texto(mdEsq(valor, 50, true), m_pos.totalValorX);
    };
    // Items are the lines drawn, so a product that layout 8 lists under two orders counts twice.
    total(QStringLiteral("Itens na carga:  "), FormatarNumero(QStringLiteral("#,##0.00"), Decimal(m_itensTotal)));
    total(QStringLiteral("Volumes na carga:  "), FormatarNumero(QStringLiteral("#,##0.00"), m_qtdeTotal));
    total(QStringLiteral("Peso Bruto na carga:  "), FormatarNumero(QStringLiteral("#,##0.00"), pesoBruto) + QStringLiteral(" Kg."));
    if (m_pos.contagemPedidos) {
        total(QStringLiteral("Qtde Pedidos:  "), QString::number(ValorInteiro(contagem.value(0))));
        total(QStringLiteral("Qtde Entregas:  "), QString::number(ValorInteiro(contagem.value(1))));
    }
    m_p.linhaEmBranco();
    // A list of orders handed in by the caller is printed as it came, even when loadings chose the
    // rows. Otherwise the orders are read back by the same condition as the items, together with
    // their remarks.
    if (!m_sel.pedidos.isEmpty()) {
        for (const QString &l : QuebrarTexto(QStringLiteral("Pedidos: ") + m_sel.textoPedidos(), m_pos.larguraPedidos, true, false))
            texto(l, m_pos.pedidosX);
    } else {
        auto q = AbrirConsulta(QStringLiteral("select pvcod, coalesce(pvobsmap, '') as pvobsmap from pv"
                                              " join opnf on opnfcod = pvopnfcod and opnfnat = 'S' and opnfsta in ('GC','G')"
                                              " where pvempparcod = :0 and ") +
                                   cond + QStringLiteral(" order by pvcod"),
                               valores);
        QStringList codigos, notas;
        for (q->primeiro(); !q->eof(); q->proximo()) {
            codigos << QString::number(q->inteiro(QStringLiteral("pvcod")));
            const QString obs = q->texto(QStringLiteral("pvobsmap")).trimmed();
            // codigos.last() is the order added just above, so the remark carries the number of
            // its own order.
            if (!obs.isEmpty()) notas << QStringLiteral("Obs pedido %1 :%2").arg(codigos.last(), obs);
        }
        const QString lista = QLatin1Char(' ') + codigos.join(QStringLiteral(", "));
        // Layout 7 keeps the orders on one line of 200 characters and prints no remarks. The
        // others wrap the list and give each remark its own line.
        if (m_pos.layout == 7) {
            texto(mdEsq(QStringLiteral("Pedidos constantes nessa carga: "), 30, true), 0.3, true, false);
            texto(mdEsq(lista, 200, true), 7);
        } else {
            for (const QString &l : QuebrarTexto(QStringLiteral("Pedidos constantes nessa carga: ") + lista, m_pos.larguraListaCarga, true, false))
                texto(l, m_pos.pedidosX);
            m_p.linhaEmBranco();
            for (const QString &n : notas) texto(n, m_pos.pedidosX);
        }
    }
    // Layout 6 ends with blanks to fill in by hand: the boxes sent, the boxes returned and two
    // signatures.
    if (m_pos.layout == 6) {
        m_p.linhaEmBranco();
        texto(QStringLiteral("Qtde. de caixas:______________"), 0.9);
        texto(QStringLiteral("Qtde. de caixas devolvidas:______________"), 0.9);
        m_p.linhaEmBranco();
        m_p.linhaEmBranco();
        // The strokes do not go through texto, so the limit is tested here, once for both, which
        // keeps them side by side on the same page. The captions below start at 6 and 14, inside
        // the strokes from 4 to 10 and from 12 to 18.
        if (m_p.alemDoLimite()) quebraPagina();
        m_p.tracar(4, 10);
        m_p.tracar(12, 18);
        m_p.linhaEmBranco();
        m_p.linhaEmBranco();
        texto(QStringLiteral("Ass. Estoquista"), 6, false, false);
        texto(QStringLiteral("Ass. Motorista"), 14);
        m_p.linhaEmBranco();
    }
    m_p.regua();
}

void TDesenhoMapa::desenhar()
{
    // The setting is queried just for maps that have fracionado; without an S in it, quantities
    // print as whole numbers.
    m_fracionado = m_pos.fracionado &&
                   ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_qtde_frac from conf where confempparcod = :0"), EmpresaAtual)).trimmed() ==
                       QLatin1String("S");
    // Limit, page number and emission time must be set before the first header, which prints the
    // last two. Each run starts at page 1, so the second report of layout 9 is numbered afresh.
    m_p.limite = 27;
    m_p.pagina = 1;
    m_emissao = DataHoraServidor();
    cabecalhoPagina();
    blocoRotas();
    // Starting from the first item's key keeps linhaItem from closing an empty group ahead of it.
    // With no items the map still comes out whole: a group heading, a footer with zeros and the
    // closing figures.
    m_chave = m_itens.isEmpty() ? (m_pos.porPedido ? QStringLiteral("0") : QString()) : chave(m_itens.first());
    cabecalhoGrupo(m_itens.isEmpty() ? nullptr : &m_itens.first());
    for (const TItemMapaDesenhado &i : m_itens) linhaItem(i);
    // Groups are otherwise closed by the arrival of the next one, so the last needs this call; it
    // comes before fechamento, which prints the figures of the whole map.
    rodapeGrupo();
    fechamento();
}

// Layout 5: a plain list of products, without routes, groups or totals.
void TDesenhoMapa::desenharLista()
{
    m_p.limite = 27;
    m_p.pagina = 1;
    m_emissao = DataHoraServidor();
    cabecalhoPagina();
    texto(QStringLiteral("Qtde"), 0.7, true, false);
    texto(QStringLiteral("UN"), 2, true, false);
    texto(QStringLiteral("Produto"), 2.9, true, false);
    texto(QStringLiteral("Embalagem"), 16.3, true, false);
    texto(QStringLiteral("Referência"), 15, true);
    texto(QStringLiteral("Codigo"), 19, true);
    // No group is opened in this layout, so the items are counted here and the class's counters
    // stay at zero.
    int itens = 0;
    for (const TItemMapaDesenhado &i : m_itens) {
        if (m_p.alemDoLimite()) quebraPagina();
        texto(mdEsq(FormatarNumero(QStringLiteral("#0"), i.qtde), 12), 0.7, false, false);
        texto(mdEsq(i.proun, 4), 2, false, false);
        texto(mdEsq(i.prodes, 12), 2.9, false, false);
        texto(mdEsq(i.embalagem, 12), 16.3, false, false);
        texto(mdEsq(FormatarNumero(QStringLiteral("#0000"), Decimal(i.procod)), 6), 19);
        ++itens;
    }
    // The rule does not go through texto, so the limit is tested before it.
    if (m_p.alemDoLimite()) quebraPagina();
    m_p.regua();
    // A map chosen by loading has no order list and skips this; its codes are already in the
    // title.
    if (!m_sel.pedidos.isEmpty())
        for (const QString &l : QuebrarTexto(QStringLiteral("Pedidos: ") + m_sel.textoPedidos(), 100, true, false)) texto(l, 0.3);
    texto(mdEsq(QStringLiteral("Qtde de Itens:  ") + FormatarNumero(QStringLiteral("#0000"), Decimal(itens)), 20, true), 0.3);
    m_p.regua();
}

// Declared ahead because executarMapa calls it before the definition.
void desenharMapaItens(int layoutMapa, const TSelecaoMapa &s, const QList<TItemMapaDesenhado> &itens);

// layoutMapa chooses the positions and layoutSelect the statement. They differ in the first report
// of layout 9, which draws select 9 with the positions of layout 6.
void executarMapa(int layoutMapa, int layoutSelect, const TSelecaoMapa &s)
{
    // the item rows are read before the preview opens: an error reaches the dispatcher
    desenharMapaItens(layoutMapa, s, lerItensMapa(layoutSelect, s));
}

void desenharMapaItens(int layoutMapa, const TSelecaoMapa &s, const QList<TItemMapaDesenhado> &itens)
{
    // Layout 5 takes the margin, first line and titles of layout 7 for its page header; its
    // columns are fixed in desenharLista.
    const TPosicoesMapa &pos = layoutMapa == 5 ? kPosicoesMapas[1] : posicoesMapa(layoutMapa);
    ExecutarRvSystemA4(QStringLiteral("Mapa de separação"), QPageLayout::Portrait, [&](TPaginaDesenhada &pagina) {
        TDesenhoMapa desenho(pos, s, itens, pagina);
        if (layoutMapa == 5)
            desenho.desenharLista();
        else
            desenho.desenhar();
    });
}

} // namespace

void ExecutarMapaSeparacaoDesenhado(int layout, const QList<int> &carregamentos, const QList<int> &pedidos)
{
    const TSelecaoMapa s{carregamentos, pedidos};
    // With both lists empty the condition would match no order and an empty map would come out, so
    // the call is refused before anything is read.
    if (s.carregamentos.isEmpty() && s.pedidos.isEmpty()) throw Excecao(QStringLiteral("Nenhum carregamento ou pedido para o mapa de separação."));
    switch (layout) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 10: executarMapa(layout, layout, s); break;
    // Two reports in a row, the first grouped by address and the second by order. Each reads its
    // rows just before it is drawn, so an error in the second comes after the first has run.
    case 9:
        executarMapa(6, 9, s);
        executarMapa(8, 8, s);
        break;
    default: throw Excecao(QStringLiteral("Layout do mapa de separação não disponível: %1.").arg(layout));
    }
}

// Draws layout 5 from the caller's statement, with its arguments bound in the order given. The
// loading goes into the title and does not filter the rows, so sqlItens must do that itself. The
// order list is empty, so no "Pedidos" line is printed.
void ExecutarMapaSeparacaoNotas(int carregamento, const QString &sqlItens, const QVariantList &argumentos)
{
    const TSelecaoMapa s{{carregamento}, {}};
    desenharMapaItens(5, s, lerItensMapaSQL(sqlItens, argumentos));
}
