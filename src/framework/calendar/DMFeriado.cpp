/*
 * Reads the holiday table for display and guards every change to it. Incluir and Alterar validate
 * and normalise a copy of the record, write it, and hand it back to the caller only once the write
 * has succeeded. Alterar and Excluir refuse movable feasts twice, first on the record they are
 * given and again in the SQL condition, so a row changed meanwhile is not touched.
 */
#include "framework/calendar/DMFeriado.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// The "2D" rows must stay filtered out, because ordering casts fer_dia to an integer and "2D"
// would make the query fail.
const QString SqlFeriados = QStringLiteral(
    "select *, cast(coalesce(fer_ano, '0') as integer) as fer_ano_inteiro from feriados where fer_dia <> '2D' "
    "order by cast(fer_mes as integer), cast(fer_dia as integer), fer_id");

// "05" -> "5"; "" stays ""; anything but digits is refused (returns "")
QString numeroSemZeros(const QString &texto, bool &valido)
{
    const QString t = texto.trimmed();
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,4}$"));
    // Four digits at most keep toInt from overflowing. An empty text is not valid either, which is
    // why the caller skips an empty year before calling. "0" does pass, so the range checks are
    // left to the caller.
    valido = digitos.match(t).hasMatch();
    if (!valido) return {};
    return QString::number(t.toInt());
}

const QString NaoEncontrado = QStringLiteral("Feriado não encontrado. Ele pode ter sido excluído por outro usuário.");

} // namespace

std::vector<TRegistroFeriado> TDMFeriado::Feriados() const
{
    auto q = AbrirConsulta(SqlFeriados);
    std::vector<TRegistroFeriado> r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TRegistroFeriado f;
        f.fer_id = q->inteiro(QStringLiteral("fer_id"));
        f.fer_desc = q->texto(QStringLiteral("fer_desc"));
        f.fer_fixo = q->texto(QStringLiteral("fer_fixo"));
        f.fer_dia = q->texto(QStringLiteral("fer_dia"));
        f.fer_mes = q->texto(QStringLiteral("fer_mes"));
        f.fer_ano = q->texto(QStringLiteral("fer_ano"));
        r.push_back(f);
    }
    return r;
}

TRegistroFeriado TDMFeriado::NovoFeriado() { return TRegistroFeriado(); }

void TDMFeriado::VerificarAlteracao(const TRegistroFeriado &registro)
{
    // Anything other than "S" is refused, an empty value included.
    if (registro.fer_fixo != QLatin1String("S"))
        throw Excecao(QStringLiteral("Esse feriado é um feriado móvel e é calculado automaticamente pelo sistema. Não é possível alterá-lo"));
}

void TDMFeriado::VerificarExclusao(const TRegistroFeriado &registro)
{
    if (registro.fer_fixo != QLatin1String("S"))
        throw Excecao(QStringLiteral("Esse feriado é um feriado móvel e é calculado automaticamente pelo sistema. Não é possível exclui-lo"));
}

void TDMFeriado::ValidarGravacao(TRegistroFeriado &registro)
{
    if (registro.fer_mes.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe o mês"));
    if (registro.fer_dia.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe o dia"));
    if (registro.fer_desc.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe uma descrição para o feriado"));

    bool ok = false;
    const QString mes = numeroSemZeros(registro.fer_mes, ok);
    // The month is settled before the day, since the day's upper limit is computed from it.
    if (!ok || mes.toInt() < 1 || mes.toInt() > 12) throw Excecao(QStringLiteral("Mês inválido. Informe um mês de 1 a 12."));
    QString ano;
    if (!registro.fer_ano.trimmed().isEmpty()) {
        ano = numeroSemZeros(registro.fer_ano, ok);
        // The length is measured after leading zeros are gone, so "0999" becomes "999" and is
        // refused; accepted years run from 1000 to 9999.
        if (!ok || ano.size() != 4) throw Excecao(QStringLiteral("Ano inválido. Informe o ano com quatro dígitos ou deixe-o em branco."));
    }
    QString dia;
    // The second-Sunday mark is accepted in either case, stored in capitals, and skips the day
    // range check.
    if (registro.fer_dia.trimmed().toUpper() == QLatin1String("2D")) {
        dia = QStringLiteral("2D");
    } else {
        dia = numeroSemZeros(registro.fer_dia, ok);
        // 29 February is a holiday of the leap years when no year is given
        const int maximo = QDate(ano.isEmpty() ? 2000 : ano.toInt(), mes.toInt(), 1).daysInMonth();
        if (!ok || dia.toInt() < 1 || dia.toInt() > maximo) throw Excecao(QStringLiteral("Dia inválido para o mês informado."));
    }
    // The record is written only after every check has passed, so a refused one keeps the user's
    // text as typed.
    registro.fer_dia = dia;
    registro.fer_mes = mes;
    registro.fer_ano = ano;
    registro.fer_desc = registro.fer_desc.trimmed();
}

void TDMFeriado::Incluir(TRegistroFeriado &registro) const
{
    // Working on a copy leaves the caller's record without a new fer_id if validation or the
    // insert throws.
    TRegistroFeriado r = registro;
    ValidarGravacao(r);
    r.fer_fixo = QStringLiteral("S");   // only the system writes movable feasts
    r.fer_id = ValorInteiro(SelecionarValor(QStringLiteral("select nextval ('seq_feriados')")));
    // An empty year goes in as NULL, which the listing query turns into 0; an empty string there
    // would break its cast to integer.
    ExecutarComando(QStringLiteral("insert into feriados (fer_id, fer_desc, fer_fixo, fer_dia, fer_mes, fer_ano) "
                                   "values (:0, :1, :2, :3, :4, :5)"),
                    {r.fer_id, r.fer_desc, r.fer_fixo, r.fer_dia, r.fer_mes, r.fer_ano.isEmpty() ? QVariant() : QVariant(r.fer_ano)});
    registro = r;
}

// The row is located by antigo.fer_id but novo.fer_id is written into it, so novo must carry the
// id as well, or the holiday changes its key.
void TDMFeriado::Alterar(const TRegistroFeriado &antigo, TRegistroFeriado &novo) const
{
    VerificarAlteracao(antigo);
    TRegistroFeriado r = novo;
    ValidarGravacao(r);
    r.fer_fixo = QStringLiteral("S");
    // the stored row is checked too: what is on screen may be older than the table
    const int n = ExecutarComando(QStringLiteral("update feriados set fer_id = :0, fer_desc = :1, fer_fixo = :2, fer_dia = :3, "
                                                 "fer_mes = :4, fer_ano = :5 where fer_id = :6 and fer_fixo = 'S'"),
                                  {r.fer_id, r.fer_desc, r.fer_fixo, r.fer_dia, r.fer_mes,
                                   r.fer_ano.isEmpty() ? QVariant() : QVariant(r.fer_ano), antigo.fer_id});
    // No row updated means that the holiday was deleted or is no longer marked "S" in the table.
    if (n == 0) throw Excecao(NaoEncontrado);
    novo = r;
}

void TDMFeriado::Excluir(const TRegistroFeriado &registro) const
{
    VerificarExclusao(registro);
    if (ExecutarComando(QStringLiteral("delete from feriados where fer_id = :0 and fer_fixo = 'S'"), registro.fer_id) == 0)
        throw Excecao(NaoEncontrado);
}
