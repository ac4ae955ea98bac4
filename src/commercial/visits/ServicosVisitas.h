#pragma once
// The writes of the visit windows, each one transaction, whole or nothing: scheduling the
// checked customers (the customer's open visit moved, a new one otherwise: the database keeps
// one open visit per customer), moving the checked open visits to a new date, the visit edited
// or deleted (its comments with it) in the visit view, a supervisor's comment written, answered
// (a new number from seq_visita_comentario, the answer on it) or deleted, and the main window's
// list of unread comments and answers.
#include <QDateTime>
#include <QList>
#include <QString>

// Schedules a visit for each customer at the date: type "N", the nature letter ("I"/"E"), the
// text, launcher and writer the user. A customer with an open visit keeps its code; its date,
// launcher, text, type and nature are overwritten. Returns the number of customers written.
int AgendarVisitasClientes(const QList<int> &clientes, const QDateTime &data, const QString &natureza, const QString &obs, int usuario);

// Moves the visits that are still open to the date; a visit performed meanwhile keeps its date.
// Only visitas_data_agendamento changes. Returns the number moved.
int ReagendarVisitas(const QList<int> &visitas, const QDateTime &data);

// The visit view's edit: date, type, attendance and nature letters (all required).
struct TAlteracaoVisita {
    int visita = 0;
    QDateTime agendamento;
    QString tipo, atendimento, natureza;
};
// Raises the required-field message ("É obrigatório o preenchimento do campo ...") for the first
// one missing, nothing written.
void AlterarVisita(const TAlteracaoVisita &a);
// Deletes the visit and its comments.
void ExcluirVisita(int visita);

// A new comment on the visit by the author; returns its vc_id.
int IncluirComentarioVisita(int visita, const QString &comentario, int autor);
// The answer: the row gets a new vc_id, vc_c_lido "S", the answer's author and time, the text
// on the new number. Returns the new vc_id (0 when the comment is gone).
int ResponderComentarioVisita(int vcId, const QString &resposta, int autor);
void ExcluirComentarioVisita(int vcId);

// The main window's list for the user: "C" unread comments on visits the user launched or
// performed, "R" unread answers to comments the user wrote.
struct TComentarioPendente {
    QString tipo;   // "C" or "R"
    int vcId = 0;
    int visita = 0;
    int cliente = 0;
    QString nomeCliente;
    QDateTime data;
    QString texto;
};
QList<TComentarioPendente> ComentariosPendentes(int usuario);
// The answer opened from the main window by its comment's author: vc_r_lida "S".
void MarcarRespostaLida(int vcId);
