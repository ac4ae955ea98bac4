// Records 10 and 11: the informant.
#include "books/sintegra/CamposSintegra.h"
#include "books/sintegra/ContextoSintegra.h"
#include "books/sintegra/EscritoresSintegra.h"
#include "books/sintegra/LeiautesSintegra.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/TratamentoTexto.h"

namespace {

// The digits of a text read as a number ("" when none: zero).
QString DigitosComoNumero(const QString &texto)
{
    // Punctuation goes first, then the leading zeros: "0800-123" becomes "0800123" and then
    // "800123". The loop stops at one character, so "000" ends as "0".
    QString d = ApenasNumeros(texto);
    while (d.size() > 1 && d.front() == u'0') d.remove(0, 1);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

// Returns the query open on its single row, so callers read the fields without moving or testing
// for the end.
TConsulta UmaLinhaDaEmpresa(TContextoSintegra &ctx, const QString &sql, const char *registro)
{
    TConsulta q(sql, ctx.banco);
    q.definirParametros(ctx.p.empresa);
    q.abrir();
    // No row means that the company, or a row its query joins without "left", is missing; the
    // error then names the record that could not be built.
    if (q.quantidadeLinhas() != 1)
        throw ErroLeiauteFixo(QStringLiteral("A empresa %1 não tem o cadastro completo para o registro %2 do Sintegra.")
                                  .arg(ctx.p.empresa)
                                  .arg(QString::fromLatin1(registro)));
    return q;
}

} // namespace

void EscreverRegistro10(TContextoSintegra &ctx)
{
    TConsulta q = UmaLinhaDaEmpresa(
        ctx,
        QStringLiteral("select coalesce(parcnpjcpf, ''), coalesce(parierg, ''), coalesce(pardes, ''), coalesce(mundes, ''), "
                       "coalesce(munufsigla, ''), coalesce(parfax, '') from par left join mun on parmuncod = muncod where parcod = :0"),
        "10");
    // Both values stay in the context for later writers: record 54 compares the CNPJ, record 70
    // the state, and records 74 and 75 use the state too. This record therefore goes ahead of
    // them.
    ctx.cnpjEmpresa = ValorTexto(q.valor(0));
    ctx.ufEmpresa = ValorTexto(q.valor(4)).trimmed();
    // The file's codes start at 1 and the enum values at 0, so 1 is added: value 1 is written as
    // 2. Desfazimento is set apart because its code is always 5, whatever its place in the enum.
    // The agreement and the nature below are shifted by 1 in the same way.
    const int finalidade = ctx.p.finalidade == TFinalidadeSintegra::Desfazimento ? 5 : static_cast<int>(ctx.p.finalidade) + 1;
    const TLeiauteFixo &l = LeiauteSintegra10();
    ctx.escreverLinha(l, MontarLinhaFixa(l, {"10", DocumentoSintegra(ctx.cnpjEmpresa, ctx.p.empresa, QStringLiteral("10")),
                                             InscricaoSintegra(ValorTexto(q.valor(1))), ValorTexto(q.valor(2)), ValorTexto(q.valor(3)),
                                             ctx.ufEmpresa, DigitosComoNumero(ValorTexto(q.valor(5))), DataFixa(ctx.p.inicio.date()),
                                             DataFixa(ctx.p.fim.date()), QString::number(ctx.p.convenio + 1),
                                             QString::number(static_cast<int>(ctx.p.natureza) + 1), QString::number(finalidade)}));
}

void EscreverRegistro11(TContextoSintegra &ctx)
{
    // The inner join asks for a row in emp too, so a company that passes record 10 can still fail
    // here. A missing city does not matter, as none is read.
    TConsulta q = UmaLinhaDaEmpresa(ctx,
                                    QStringLiteral("select coalesce(parrua, ''), coalesce(par_end_numero, ''), coalesce(parbai, ''), "
                                                   "coalesce(parcep, ''), coalesce(empcontdes, ''), coalesce(empconttel, '') "
                                                   "from par join emp on empparcod = parcod where parcod = :0"),
                                    "11");
    const TLeiauteFixo &l = LeiauteSintegra11();
    // A house number of "S/N" becomes "0" and "123-A" becomes "123". The field after it is always
    // blank, as no column is read for it.
    ctx.escreverLinha(l, MontarLinhaFixa(l, {"11", ValorTexto(q.valor(0)), DigitosComoNumero(ValorTexto(q.valor(1))), BrancosFixos(),
                                             ValorTexto(q.valor(2)), DigitosComoNumero(ValorTexto(q.valor(3))), ValorTexto(q.valor(4)),
                                             DigitosComoNumero(ValorTexto(q.valor(5)))}));
}
