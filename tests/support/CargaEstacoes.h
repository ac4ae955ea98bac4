#pragma once
// Stations at work at once, for the tests of two stations and the load benchmark
// (bench/bench_carga_estacoes.cpp): the saves as the windows make them, through their services
// and server functions, each station a thread with its own connection
// (TControleTransacao::DefinirDatabaseDaEstacao); what each run's try ended in; and the
// checks every run ends with. Header only: a program that includes it links the counter module
// (and with it the orders').
#include "counter/CaixaBalcao.h"
#include "counter/GravacaoPVBalcao.h"
#include "counter/PVBalcao.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "sales/orders/CabecalhoPedido.h"
#include "sales/orders/GravacaoPedido.h"
#include "sales/orders/ServicoPedido.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace carga {

// The company and the codes the stations type: customer, representative, the sales
// operation, plan and charge type of both windows, the clerk (employee party), and each
// product with its packaging.
struct TMundoCarga {
    int empresa = 0;
    int cliente = 0;
    int rca = 0;
    int operacao = 0;
    int plano = 0;
    int cobranca = 0;
    int usuario = 0;
    QList<std::pair<int, int>> produtos;   // product, packaging (multiplier 1)
    QString preco = QStringLiteral("10");
};

// One line typed: which product of the world (its index) and how many.
struct TLinhaCarga {
    int produto = 0;
    int quantidade = 1;
};

// What a try ended in. A refusal is the system's answer to the business (no stock, a blocked
// customer); a deadlock or a serialization failure counts only when it reached the caller; a
// give-up is the runner's sentence after every try met one; anything else is an error.
enum class Desfecho { Feito, Recusa, Deadlock, Serializacao, Desistencia, Erro };

inline const char *NomeDesfecho(Desfecho d)
{
    switch (d) {
    case Desfecho::Feito: return "feito";
    case Desfecho::Recusa: return "recusa";
    case Desfecho::Deadlock: return "deadlock";
    case Desfecho::Serializacao: return "serialização";
    case Desfecho::Desistencia: return "desistência";
    case Desfecho::Erro: return "erro";
    }
    return "?";
}

// Runs one operation and tells what it ended in; the message of anything but success goes to
// `mensagem`.
inline Desfecho Classificar(const std::function<void()> &operacao, QString *mensagem = nullptr)
{
    try {
        operacao();
        return Desfecho::Feito;
    } catch (const ErroGravacaoConcorrente &e) {
        if (mensagem) *mensagem = e.mensagem();
        return Desfecho::Desistencia;
    } catch (const ErroBanco &e) {
        if (mensagem) *mensagem = e.mensagem();
        if (e.sqlstate() == QLatin1String("40P01")) return Desfecho::Deadlock;
        if (e.sqlstate() == QLatin1String("40001")) return Desfecho::Serializacao;
        return Desfecho::Erro;
    } catch (const Abortar &) {
        return Desfecho::Recusa;
    } catch (const Excecao &e) {
        if (mensagem) *mensagem = e.mensagem();
        return Desfecho::Recusa;
    } catch (const std::exception &e) {
        if (mensagem) *mensagem = QString::fromUtf8(e.what());
        return Desfecho::Erro;
    }
}

// A station's own connection on its thread for as long as it lives.
class TEstacaoCarga {
public:
    explicit TEstacaoCarga(std::unique_ptr<TBancoDados> banco) : m_banco(std::move(banco))
    {
        TControleTransacao::DefinirDatabaseDaEstacao(m_banco.get());
    }
    ~TEstacaoCarga() { TControleTransacao::DefinirDatabaseDaEstacao(nullptr); }
    TEstacaoCarga(const TEstacaoCarga &) = delete;
    TEstacaoCarga &operator=(const TEstacaoCarga &) = delete;
    TBancoDados *banco() const { return m_banco.get(); }

private:
    std::unique_ptr<TBancoDados> m_banco;
};

// The lines as the item panels write them (each line its row, the totals by f_pv_totais).
inline void EscreverLinhasCarga(const TMundoCarga &m, int pedido, const QList<TLinhaCarga> &linhas)
{
    int seq = 0;
    for (const TLinhaCarga &l : linhas) {
        const auto &[produto, embalagem] = m.produtos.at(l.produto);
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                       "pviuvemult, pvivltab, pvivlven, pvivltotal) values (:0, :1, :2, :3, :4, :5, :5, :5, 1, cast(:6 as numeric), "
                                       "cast(:6 as numeric), 0)"),
                        {pedido, m.empresa, produto, embalagem, ++seq, l.quantidade, m.preco});
    }
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
}

// The order window: a new order (NovoPedido), its header codes and lines typed, "&Gravar"
// approved (GravarPedido). A save that does not go through is given up as the window's Esc
// does (DeclinarPedidoEmDigitacao), and its reason raised. Returns the order.
inline int GravarPedidoCarga(const TMundoCarga &m, const QList<TLinhaCarga> &linhas)
{
    const int pedido = NovoPedido(m.empresa, QStringLiteral("TL"), m.usuario);
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = :1, pvrcaparcod = :2, pvopnfcod = :3, pvplpgcod = :4, pvtccod = :5 where pvcod = :0"),
                    {pedido, m.cliente, m.rca, m.operacao, m.plano, m.cobranca});
    EscreverLinhasCarga(m, pedido, linhas);
    try {
        TCabecalhoPedido c = CarregarCabecalhoPedido(pedido, m.empresa);
        const TCabecalhoPedido lido = c;
        c.status = QStringLiteral("AA");
        GravarPedido(c, lido, lido.status, {}, m.usuario, [](const QString &) { return false; });
    } catch (...) {
        DeclinarPedidoEmDigitacao(m.empresa, pedido);
        throw;
    }
    return pedido;
}

// The counter: a new counter order, its codes and lines, "&Gravar" approved (GravarPedidoBalcao
// hands it to the cash desk). An order the save did not hand over is given up, and its reason
// raised. Returns the order.
inline int GravarBalcaoCarga(const TMundoCarga &m, const QList<TLinhaCarga> &linhas)
{
    const int pedido = NovoPedidoBalcao(m.empresa, m.usuario);
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = :1, pvrcaparcod = :2, pvopnfcod = :3, pvplpgcod = :4, pvtccod = :5, "
                                   "pvusuparcodalterando = :6 where pvcod = :0"),
                    {pedido, m.cliente, m.rca, m.operacao, m.plano, m.cobranca, m.usuario});
    EscreverLinhasCarga(m, pedido, linhas);
    TCabecalhoBalcao c;
    c.pedido = pedido;
    c.empresa = m.empresa;
    c.status = QStringLiteral("AA");
    c.statusInicial = QStringLiteral("AA");
    c.inserindo = true;
    c.rca = m.rca;
    c.cliente = m.cliente;
    c.operacao = m.operacao;
    c.plano = m.plano;
    c.cobranca = m.cobranca;
    try {
        const ResultadoGravacaoBalcao r = GravarPedidoBalcao(c, m.usuario, [](const QString &) { return false; });
        if (!r.entregueCaixa) throw Excecao(r.mensagens.isEmpty() ? QStringLiteral("Pedido não foi para o caixa.") : r.mensagens.join(QLatin1Char(' ')));
    } catch (...) {
        DeclinarPedidoEmDigitacao(m.empresa, pedido);
        throw;
    }
    return pedido;
}

// The counter's save (GravarBalcaoCarga), then the cashier's invoicing (FaturarPedidoNoServidor);
// an order the cashier refused stays in the queue, as at the desk. Returns the invoice.
inline ResultadoFaturamentoCaixa GravarEFaturarBalcaoCarga(const TMundoCarga &m, const QList<TLinhaCarga> &linhas)
{
    const int pedido = GravarBalcaoCarga(m, linhas);
    TPedidoCaixa p;
    p.pedido = pedido;
    p.empresa = m.empresa;
    p.cliente = m.cliente;
    p.status = QStringLiteral("MP");
    return FaturarPedidoNoServidor(p);
}

// ---- the checks a run ends with ----

// Where the run began: the company's stock rows as they were (kept in a table of the run's
// database) and the last order, invoice and movement codes.
struct TInicioCarga {
    int empresa = 0;
    qlonglong pedido = 0, nota = 0, movimento = 0;
};

inline TInicioCarga MarcarInicioCarga(int empresa)
{
    ExecutarComando(QStringLiteral("create table if not exists zv_carga_inicio (empresa integer, produto integer, qtde numeric, primary key (empresa, produto))"));
    ExecutarComando(QStringLiteral("delete from zv_carga_inicio where empresa = :0"), empresa);
    ExecutarComando(QStringLiteral("insert into zv_carga_inicio select estempparcod, estprocod, estqtde from est where estempparcod = :0"), empresa);
    TInicioCarga i;
    i.empresa = empresa;
    i.pedido = SelecionarValor(QStringLiteral("select coalesce(max(pvcod), 0) from pv")).toLongLong();
    i.nota = SelecionarValor(QStringLiteral("select coalesce(max(nfcod), 0) from nf")).toLongLong();
    i.movimento = SelecionarValor(QStringLiteral("select coalesce(max(estmvcod), 0) from estmv")).toLongLong();
    return i;
}

// One check: its name and how many rows break it (0: it holds).
struct TVerificacaoCarga {
    QString nome;
    int falhas = 0;
};

// The checks, in order: no order number twice; no invoice number twice in its company and
// series; every stock row its starting figure plus its movements since; every product's
// reserved stock the sum of its reserving orders and its open production orders' materials, as
// the run left it and after one more company recompute (f_tratar_reserva, which every save
// ends with); every title settled by the
// run (document, value) with exactly one cash movement of that value; no order of the run left
// in typing by a save that failed.
inline QList<TVerificacaoCarga> VerificarCarga(const TInicioCarga &inicio, const QList<std::pair<int, Decimal>> &baixados = {})
{
    QList<TVerificacaoCarga> r;
    auto contar = [&](const char *nome, const QString &sql, const QVariant &args) {
        r.append({QString::fromUtf8(nome), ValorInteiro(SelecionarValor(sql, args))});
    };
    contar("pedidos sem número repetido",
           QStringLiteral("select count(*) from (select pvnumped from pv where pvnumped in (select pvnumped from pv where pvcod > :0) "
                          "group by pvnumped having count(*) > 1) x"),
           inicio.pedido);
    contar("notas sem número repetido",
           QStringLiteral("select count(*) from (select 1 from nf where nfcod > :0 and nfnum > 0 group by nfempparcod, nfserie, nfnum having count(*) > 1) x"),
           inicio.nota);
    contar("estoque igual ao inicial mais os movimentos",
           QStringLiteral("select count(*) from est e join zv_carga_inicio i on i.empresa = e.estempparcod and i.produto = e.estprocod "
                          "where e.estempparcod = :0 and e.estqtde <> i.qtde + coalesce((select sum(case when m.estmvnatcod = 'S' then -1 else 1 end "
                          "* m.estmvqtde * m.estmvuvemult) from estmv m where m.estmvempparcod = e.estempparcod and m.estmvprocod = e.estprocod "
                          "and m.estmvcod > :1 and m.estmvesp in ('G', 'GC')), 0)"),
           QVariantList{inicio.empresa, inicio.movimento});
    const QString reservaErrada = QStringLiteral("with s as (select i.pviprocod as procod, sum(i.pviqtdeate * i.pviuvemult) as qtde from pvi i join pv p on p.pvcod = i.pvipvcod "
                          "where p.pvempparcod = :0 and i.pvipvempparcod = :0 and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN') "
                          "and not exists (select 1 from opnf o where o.opnfcod = p.pvopnfcod and o.opnfsta = 'C') group by i.pviprocod "
                          "union all select m.opimpprocod, sum(m.opimpqtde * greatest(i.opiqtde - i.opiqtdeate - i.opiqtdeperda, 0)) from op o "
                          "join opi i on i.opiopcod = o.opcod join opimp m on m.opimpopiopcod = i.opiopcod and m.opimpopiprocod = i.opiprocod "
                          "where o.opempparcod = :0 and o.opsta in ('AA', 'SP') group by m.opimpprocod), "
                          "t as (select procod, sum(qtde) as qtde from s group by procod) "
                          "select count(*) from est e left join t on t.procod = e.estprocod where e.estempparcod = :0 "
                          "and coalesce(e.estqtderes, 0) <> coalesce(t.qtde, 0)");
    // as the run left it (every save ended with the company's recompute), then after one more
    contar("reserva igual a pedidos mais produção, como a carga deixou", reservaErrada, inicio.empresa);
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), inicio.empresa);
    contar("reserva igual a pedidos mais produção", reservaErrada, inicio.empresa);
    QStringList docs, valores;
    for (const auto &[doc, valor] : baixados) {
        docs << QString::number(doc);
        valores << valor.paraTexto();
    }
    contar("títulos baixados com um movimento de caixa do seu valor",
           QStringLiteral("select count(*) from unnest(cast(string_to_array(:0, ',') as integer[]), cast(string_to_array(:1, ',') as numeric[])) b (doc, valor) "
                          "where (select count(*) from cxmv where cxmvdoccod = b.doc) <> 1 "
                          "or (select sum(cxmvv) from cxmv where cxmvdoccod = b.doc) <> b.valor"),
           QVariantList{docs.join(QLatin1Char(',')), valores.join(QLatin1Char(','))});
    contar("nenhum pedido deixado em digitação",
           QStringLiteral("select count(*) from pv where pvcod > :0 and pvempparcod = :1 and pvsit = 'DIGITANDO' and coalesce(pvsta, '') <> 'EX'"),
           QVariantList{inicio.pedido, inicio.empresa});
    return r;
}

} // namespace carga
