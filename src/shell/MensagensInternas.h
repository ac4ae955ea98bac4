#pragma once
// Internal messages between users, sales representatives and supervisors (`mensagem`, one
// row per message; `mens_para`, one row per message and recipient with his own read and
// deleted marks). A message is never deleted: a recipient's deletion only stamps his row.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TBancoDados;

inline constexpr int LinhasMensagem = 5;

struct TNovaMensagem {
    QString assunto;
    QStringList linhas;          // up to five text lines, as typed
    QList<int> destinatarios;    // party codes
};

// What a new message lacks, checked in this order.
enum class FaltaMensagem { Nenhuma, Destinatario, Assunto, Texto };
FaltaMensagem ConferirNovaMensagem(const TNovaMensagem &m);
// "Informe o destinário!", "Informe o assunto!", "Informe o texto da mensagem!".
QString TextoFaltaMensagem(FaltaMensagem falta);

// Writes the message and one row per recipient (a recipient given twice gets one row) in the
// caller's transaction; returns the message code. No checks.
int GravarMensagemInterna(int remetente, const TNovaMensagem &m, TBancoDados *banco = nullptr);
// Checks the message (raising the text of what it lacks) and writes it as one unit.
int EnviarMensagemInterna(int remetente, const TNovaMensagem &m, TBancoDados *banco = nullptr);

// Messages of the recipient not yet read nor deleted.
int ContarMensagensNovas(int parceiro, TBancoDados *banco = nullptr);
// The mail indicator: "Não há mensagens novas pra você.", "Há 1 nova mensagem pra você.",
// "Há n novas mensagens pra você.".
QString TextoMensagensNovas(int quantidade);

// The recipient's first display of a message; an earlier read stays as it was.
void MarcarMensagemLida(int mensagem, int parceiro);
// The recipient deletes the message from his inbox; the sender and the other recipients keep it.
void ExcluirMensagemRecebida(int mensagem, int parceiro);

// Received messages of :0 not deleted, newest first: menspara_mens_cod, mens_de, de,
// mens_assunto, mens_dtlan, despara (every recipient, lower case, joined by "; "),
// mens_texto (the five lines joined by blanks), menspara_dtreceb, menspara_dtexc.
QString SqlMensagensRecebidas();
// The last 20 rows (one per recipient) of the messages sent by :0: the same columns with
// menspara_para, para (the recipient) and parades (every recipient).
QString SqlMensagensEnviadas();
inline constexpr int LimiteMensagensEnviadas = 20;

// Active supervisors ('SUP'), representatives ('RCA') and users ('USU') that can receive a
// message, each with an empty mark column `check`, by kind and name; its three parameters
// come from ParametrosDestinatarios.
QString SqlDestinatarios();
// The kinds ticked; none ticked lists every kind.
QVariantList ParametrosDestinatarios(bool supervisor, bool vendedor, bool outros);
