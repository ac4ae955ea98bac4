#pragma once
// The visit agenda of the support desk: the operator's pending or realised visits ("Visitas"),
// the visits of prospects to call back ("Prospect - Retorno"), the customer's visit history
// and the comments of a visit. The lists are built from fixed statements: dates, codes and the
// seller are bound parameters, never text pasted into the statement. A date range covers its
// first day from 00:00:00 to its last day at 23:59:59.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>

struct TConsultaApoio {
    QString sql;
    QVariantList parametros;
};

struct TFiltroAgendaApoio {
    bool realizadas = false;   // "Realizadas" (else "Pendentes")
    QDate inicio, fim;
    int cidade = 0;            // registration municipality; 0 any
    int area = 0;              // cli_av_codigo; 0 any
    int grupo = 0;             // cli_cg_codigo; 0 any
    int operador = 0;          // ParceiroUsuarioLogado
};

enum class DataProspectApoio { Lancamento = 0, Agendamento = 1, Realizacao = 2 };

struct TFiltroProspectApoio {
    bool realizadas = false;
    int vendedor = 0;          // 0: every seller
    DataProspectApoio data = DataProspectApoio::Lancamento;
    QDate inicio, fim;
    int cidade = 0;            // delivery municipality; 0 any
};

// Columns: data_agendamento, cliente, razao, visitas_cod, tipo, visitas_data_realizacao,
// visitas_cod_vendedor_realizou, vendedor_realizou, visitas_cod_pedido, obs, visitas_dlan,
// visitas_nat, tentativa, visitas_cod_vendedor.
TConsultaApoio MontarAgendaApoio(const TFiltroAgendaApoio &f);
// Columns as the agenda's plus vendedor (the scheduled seller's name) and qtdev (realised
// visits of the customer); only active prospects (sales area 1).
TConsultaApoio MontarProspectApoio(const TFiltroProspectApoio &f);

// The customer's realised visits, newest first (":0" the customer).
const QString &SQLHistoricoVisitasApoio();
// The comments of a visit, newest first (":0" the visit).
const QString &SQLComentariosVisitaApoio();
// The visit of the order's call: the latest one recorded for the order; 0 none.
int VisitaDoPedidoApoio(int pedido);
// "De: " + the author's name in 13 characters + the date "dd/mm/yyyy" right-aligned in 11;
// empty for no author.
QString AutorComentarioApoio(int autor, const QDateTime &data);
// "Este atendimento é externo! ..." is asked for an external visit ("E").
bool VisitaExternaApoio(const QString &natureza);
