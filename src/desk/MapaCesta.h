#pragma once
// "Impr.Mapa" of the basket order: the separation map of the order's loading asked of the web
// report server ("/kx_jr/gerar_relatorio" with db, formato "pdf", relatorio
// "kx_mapa_sep_pv_balcao" and P_CAR), then the order moved to "MP" in a short transaction of
// its own, its row locked, stamped with who and when. Orders in "AP", "MT", "FT" or "EX", and
// no order at all, are refused with "Pedido não pode ser mapeado!".
#include <QString>
#include <QUrl>

// Host ("MapaCestaHost", default the database server's host), port ("MapaCestaPorta", 8080)
// and database name ("MapaCestaBanco", default the connected database's name).
struct TServidorMapaCesta {
    QString host;
    quint16 porta = 8080;
    QString banco;
};
TServidorMapaCesta LerServidorMapaCesta();

QUrl URLMapaSeparacaoCesta(const TServidorMapaCesta &servidor, int carregamento);

// The order's loading (0 without one) when it may be mapped; raises the refusal otherwise.
int CarregamentoMapaCesta(int pedido, int empresa);
// The order to "MP" (pvusuparcod, pvhorarioacao): its row locked and its status checked again.
void MarcarPedidoMapeado(int pedido, int empresa, int usuario);
