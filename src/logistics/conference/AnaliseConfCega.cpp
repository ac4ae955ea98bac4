/*
 * Reads a blind conference into memory, spreads its counts over the order items, checks the result
 * and turns it into a release, without writing to the database itself. AbrirAnaliseConfCega must
 * come first, since the other functions work on the structure it fills. The spread then sets
 * Carregada in the items, the user may correct it, and validation and release read those corrected
 * values. Products and their items come from two queries with the same conditions, joined in
 * memory by product and packaging.
 */
#include "logistics/conference/AnaliseConfCega.h"

#include "logistics/conference/RateioCarregamento.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <map>
#include <utility>

QString TProdutoAnalise::LinhaProduto() const
{
    return QString::number(Produto) + QStringLiteral(" - ") + Descricao + QLatin1Char(' ') + EmbalagemDes;
}

namespace {

// The items of the conference's loading or order with something served: the FROM (with the
// extra joins) and WHERE, the company and the loading or order as its next two parameters.
QString ItensServidosAnalise(bool porCarregamento, int primeiro, const QString &juncoes = QString())
{
    // The number of the first parameter differs between callers: 0 gives ":0" and ":1", while 1
    // gives ":1" and ":2" and leaves ":0" free for the caller's own use. Only the WHERE text goes
    // through arg, so a "%" in the extra joins would stay as it is.
    const QString a = QLatin1Char(':') + QString::number(primeiro);
    const QString b = QLatin1Char(':') + QString::number(primeiro + 1);
    return QStringLiteral(" from pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod") + juncoes
        + (porCarregamento ? QStringLiteral(" where pvempparcod = %1 and pvcarcod = %2 and pviqtdeate > 0")
                           : QStringLiteral(" where pvempparcod = %1 and pvcod = %2 and pviqtdeate > 0"))
              .arg(a, b);
}

} // namespace

std::optional<TAnaliseConfCega> AbrirAnaliseConfCega(int empresa, int cccod, bool porCarregamento)
{
    auto cab = AbrirConsulta(QStringLiteral("select cccarcod, ccpvcod, ccdata, ccsta, ccfunparcod, "
                                            "coalesce((select pardes from par where parcod = ccfunparcod), '') as funcionario "
                                            "from confcega where cccod = :0 and ccempparcod = :1 and ccsta <> 'EX'"),
                             {cccod, empresa});
    // The excluded status and the other company are ruled out in the query itself, so those cases
    // and an unknown code all end here.
    if (cab->vazia()) return std::nullopt;
    TAnaliseConfCega a;
    a.Codigo = cccod;
    a.Empresa = empresa;
    a.PorCarregamento = porCarregamento;
    a.Carregamento = cab->inteiro(QStringLiteral("cccarcod"));
    a.Pedido = cab->inteiro(QStringLiteral("ccpvcod"));
    a.Data = cab->dataHora(QStringLiteral("ccdata"));
    a.Status = cab->texto(QStringLiteral("ccsta"));
    a.Funcionario = cab->inteiro(QStringLiteral("ccfunparcod"));
    a.FuncionarioNome = cab->texto(QStringLiteral("funcionario"));
    // The kind asked for, not the stored row, decides which code filters the items in both queries
    // below.
    const int conferido = porCarregamento ? a.Carregamento : a.Pedido;

    // one row per product and packaging served, with its count (null when not counted)
    auto p = AbrirConsulta(
        QStringLiteral("select pviprocod, pviuvecod, coalesce(max(uvecodbar), '') as uvecodbar, coalesce(max(prodes), '') as prodes, "
                       "coalesce(max(uvedes), '') as uvedes, sum(pviqtdeate) as romaneio, "
                       "sum(coalesce(pviqtdeatecar, 0)) as carregada, "
                       "(select cciqtde from cci where ccicccod = :0 and cciprocod = pviprocod and cciuvecod = pviuvecod) as separada")
            + ItensServidosAnalise(porCarregamento, 1,
                                   QStringLiteral(" left join pro on procod = pviprocod "
                                                  "left join uve on uveprocod = pviprocod and uvecod = pviuvecod"))
            + QStringLiteral(" group by pviprocod, pviuvecod order by 4, pviprocod, pviuvecod"),
        {cccod, empresa, conferido});
    // Holds positions in Produtos rather than pointers, because the vector may move its elements
    // while it grows.
    std::map<std::pair<int, int>, size_t> indice;
    for (p->primeiro(); !p->eof(); p->proximo()) {
        TProdutoAnalise prod;
        prod.Produto = p->inteiro(QStringLiteral("pviprocod"));
        prod.Embalagem = p->inteiro(QStringLiteral("pviuvecod"));
        prod.CodBarras = p->texto(QStringLiteral("uvecodbar"));
        prod.Descricao = p->texto(QStringLiteral("prodes"));
        prod.EmbalagemDes = p->texto(QStringLiteral("uvedes"));
        prod.Romaneio = p->decimal(QStringLiteral("romaneio"));
        // A null stays apart from a count of 0: the product was not counted, and the window can
        // show it blank.
        if (!p->nulo(QStringLiteral("separada"))) prod.Separada = p->decimal(QStringLiteral("separada"));
        // Compared with what is stored as loaded, before any spread: count 8 against 10 loaded is
        // different, while no count against 0 loaded is not. The flag is not worked out again when
        // quantities change later.
        prod.Diferente = prod.Separada.value_or(Decimal()) != p->decimal(QStringLiteral("carregada"));
        // Must come before the push, while the size is still the position the new product will
        // take.
        indice[{prod.Produto, prod.Embalagem}] = a.Produtos.size();
        a.Produtos.push_back(std::move(prod));
    }

    auto i = AbrirConsulta(QStringLiteral("select pvipvcod, pviprocod, pviuvecod, pvsta, pvcadhorario, pviqtde, pviqtdeate, "
                                          "coalesce(pviqtdeatecar, 0) as pviqtdeatecar")
                               + ItensServidosAnalise(porCarregamento, 0)
                               + QStringLiteral(" order by pvipvcod, pviseq, pviprocod, pviuvecod"),
                           {empresa, conferido});
    for (i->primeiro(); !i->eof(); i->proximo()) {
        const auto onde = indice.find({i->inteiro(QStringLiteral("pviprocod")), i->inteiro(QStringLiteral("pviuvecod"))});
        // An item whose product and packaging the first query did not bring has no product to
        // join, so it is left out.
        if (onde == indice.end()) continue;
        TItemAnalise item;
        item.Pedido = i->inteiro(QStringLiteral("pvipvcod"));
        item.Status = i->texto(QStringLiteral("pvsta"));
        item.Data = i->dataHora(QStringLiteral("pvcadhorario"));
        item.Pedida = i->decimal(QStringLiteral("pviqtde"));
        item.Atendida = i->decimal(QStringLiteral("pviqtdeate"));
        item.Carregada = i->decimal(QStringLiteral("pviqtdeatecar"));
        a.Produtos[onde->second].Itens.push_back(item);
        if (porCarregamento) {
            bool conhecido = false;
            // An order with several items appears once in Volumes. The rows come by order code, so
            // the volumes do too.
            for (const TPedidoVolume &v : a.Volumes) conhecido = conhecido || v.Pedido == item.Pedido;
            if (!conhecido) a.Volumes.append({item.Pedido, 0});
        }
    }
    return a;
}

void RatearAnaliseConfCega(TAnaliseConfCega &analise)
{
    for (TProdutoAnalise &p : analise.Produtos) {
        std::vector<Decimal> atendidas;
        // The quantities go in item order and the spread is read back by the same positions, so
        // both loops must walk Itens the same way.
        for (const TItemAnalise &i : p.Itens) atendidas.push_back(i.Atendida);
        // A product without a count is spread as 0, just as the validation below reads it.
        const auto rateio = RatearContagemConferencia(atendidas, p.Separada.value_or(Decimal()));
        if (!rateio) continue;
        for (size_t k = 0; k < p.Itens.size(); ++k) p.Itens[k].Carregada = (*rateio)[k];
    }
}

QString ValidarRateioAnalise(const TAnaliseConfCega &analise)
{
    for (const TProdutoAnalise &p : analise.Produtos) {
        std::vector<Decimal> carregadas;
        for (const TItemAnalise &i : p.Itens) carregadas.push_back(i.Carregada);
        // Checks the current Carregada values, including hand corrections, so it has to run after
        // the last edit and just before the release is built.
        const QString erro = ValidarRateioConferencia(p.LinhaProduto(), p.Separada.value_or(Decimal()), p.Romaneio, carregadas);
        if (!erro.isEmpty()) return erro;
    }
    return QString();
}

TLiberacaoConfCega MontarLiberacaoAnalise(const TAnaliseConfCega &analise, int volumePedido, const QString &acao)
{
    TLiberacaoConfCega l;
    l.Empresa = analise.Empresa;
    // Only one of the two codes is filled and the other stays 0, following the kind the analysis
    // was opened with.
    l.Carregamento = analise.PorCarregamento ? analise.Carregamento : 0;
    l.Pedido = analise.PorCarregamento ? 0 : analise.Pedido;
    l.Volumes = analise.Volumes;
    l.VolumePedido = volumePedido;
    l.Acao = acao;
    // Every item goes into the release, changed or not, each with its own order and its product's
    // codes.
    for (const TProdutoAnalise &p : analise.Produtos)
        for (const TItemAnalise &i : p.Itens) l.Itens.push_back({i.Pedido, p.Produto, p.Embalagem, i.Carregada});
    return l;
}
