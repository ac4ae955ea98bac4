#include "production/orders/ConsultaReservaProposta.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

namespace ReservaProposta {

QString SqlDescricaoProduto()
{
    return QStringLiteral("select prodes from pro join uve on procod=uveprocod and uvetipo='P' "
                          "where procod=:0 and exists (select 1 from est where estprocod=procod and estempparcod=:1) ");
}

QString SqlListaProdutos()
{
    return QStringLiteral("select procod as Código, cast(prodes as varchar(100)) as Descrição, uvedes as Embalagem "
                          "from pro join uve on procod=uveprocod and uvetipo='P' "
                          "where prodes like :0 and exists (select 1 from est where estprocod=procod and estempparcod=:1) "
                          "order by prodes ");
}

ConsultaReservaProposta Consultar(const QString &codigo)
{
    bool ok = false;
    const int procod = codigo.trimmed().toInt(&ok);
    if (!ok || procod <= 0) throw Excecao(kInformeProdutoReserva);
    // the component's own main packaging divides its available stock, as the stock check of
    // the sending counts it; the orders are those of the company whose stock is shown
    auto q = AbrirConsulta(QStringLiteral(
        "select opimpprocod, estqtde, estqtdecont, estqtdebloq, estqtderes, estqtdediverg, estqtdepend, estqtdecompra, "
        "trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/nullif(uvemult,0)) as qtdedisp, "
        "opcadhorario, cast(substr(v.pardes,1,20) as varchar) as vendes, "
        "cast('OP-'||lpad(cast(opcod as varchar),4,'0') as varchar) as op, "
        "opiqtde as qtdecb, opiqtde*opimpqtde as qtdemp, coalesce(c.parfan,c.pardes) as clides, cb.prodes "
        "from op "
        "join opi on opcod=opiopcod "
        "join opimp on opiopcod=opimpopiopcod and opiprocod=opimpopiprocod "
        "join pro cb on opiprocod=cb.procod "
        "left join par v on opcadusuparcod=v.parcod "
        "join est on opimpprocod=estprocod and estempparcod=opempparcod "
        "left join uve on opimpprocod=uveprocod and uvetipo='P' "
        "left join cbprop on opcbpropcod=cbpropcod "
        "left join par c on cbpropcliparcod=c.parcod "
        "where opsta='AA' "
        "and opempparcod=:0 "
        "and opimpprocod=:1 "
        "order by opcadhorario desc, opcod desc"),
        {EmpresaAtual, procod});
    ConsultaReservaProposta r;
    for (bool primeira = true; !q->eof(); q->proximo(), primeira = false) {
        if (primeira) {
            r.fisico = q->decimal(QStringLiteral("estqtde"));
            r.bloqueado = q->decimal(QStringLiteral("estqtdebloq"));
            r.reservado = q->decimal(QStringLiteral("estqtderes"));
            r.divergencia = q->decimal(QStringLiteral("estqtdediverg"));
            r.pendente = q->decimal(QStringLiteral("estqtdepend"));
            r.disponivel = q->decimal(QStringLiteral("qtdedisp"));
        }
        LinhaReservaProposta l;
        l.data = q->dataHora(QStringLiteral("opcadhorario"));
        l.vendedor = q->texto(QStringLiteral("vendes"));
        l.op = q->texto(QStringLiteral("op"));
        l.qtdecb = q->decimal(QStringLiteral("qtdecb"));
        l.qtdemp = q->decimal(QStringLiteral("qtdemp"));
        l.cliente = q->texto(QStringLiteral("clides"));
        l.cesta = q->texto(QStringLiteral("prodes"));
        r.linhas << l;
    }
    return r;
}

} // namespace ReservaProposta
