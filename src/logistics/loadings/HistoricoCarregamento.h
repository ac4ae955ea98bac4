#pragma once
// The loading statuses and the one writer of their history (server function f_car_historico):
// a row at the server's time with the text and the author, the loading's carsta set to the
// new status, and the earlier rows closed by the writer's rule. Steps that must know whether
// something happened to a loading test its history rows, not carsta.
#include "framework/session/Sessao.h"

#include <QString>

class TBancoDados;

namespace StatusCarregamento {
inline const QString Montado = QStringLiteral("MT");
inline const QString Mapeado = QStringLiteral("MP");
inline const QString Faturado = QStringLiteral("FT");
inline const QString Expedido = QStringLiteral("AT");
inline const QString Excluido = QStringLiteral("EX");
inline const QString Efetivado = QStringLiteral("EF");
} // namespace StatusCarregamento

// Which open rows a writer closes before it writes its own.
enum class TFechamentoHistorico {
    Nenhum,        // the separation map, the assembly from invoices
    StatusAtual,   // the rows of the loading's status before the change: dispatch, removal of invoices
    Todos,         // every open row: the invoicing of a loading
};

// Writes the row (inside the caller's transaction, if any, on the given connection or the
// program's) and returns the rows closed. No author (0) is stored as null. Raises when the
// loading does not exist.
int RegistrarHistoricoCarregamento(int carcod, int empresa, const QString &status, const QString &texto, TFechamentoHistorico fechar,
                                   int parceiro = ParceiroUsuarioLogado, TBancoDados *banco = nullptr);

// Whether the loading has a history row of the status (open or closed).
bool CarregamentoPossuiHistorico(int carcod, int empresa, const QString &status);
