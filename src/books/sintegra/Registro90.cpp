// Record 90: the totals of the file.
#include "books/sintegra/CamposSintegra.h"
#include "books/sintegra/ContextoSintegra.h"
#include "books/sintegra/EscritoresSintegra.h"
#include "books/sintegra/LeiautesSintegra.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/TratamentoTexto.h"

void EscreverRegistro90(TContextoSintegra &ctx)
{
    TConsulta q(QStringLiteral("select coalesce(parcnpjcpf, ''), coalesce(parierg, '') from par where parcod = :0"), ctx.banco);
    q.definirParametros(ctx.p.empresa);
    q.abrir();
    const QString cnpj = q.vazia() ? ctx.cnpjEmpresa : ValorTexto(q.valor(0));
    const QString ie = q.vazia() ? QString() : ApenasNumeros(ValorTexto(q.valor(1)));
    const TContadoresSintegra &c = ctx.contadores;
    // records 10, 11 and this one
    const int total = c.soma() + 3;
    // only the types the file holds are totalled (a type with no record is not listed), then
    // "99" with the file's total
    QString pares;
    const std::pair<const char *, int> tipos[] = {{"50", c.r50}, {"51", c.r51}, {"53", c.r53}, {"54", c.r54},
                                                  {"60", c.r60}, {"70", c.r70}, {"74", c.r74}, {"75", c.r75}, {"99", total}};
    for (const auto &[tipo, quantidade] : tipos)
        if (quantidade > 0) pares += QLatin1String(tipo) + QStringLiteral("%1").arg(quantidade, 8, 10, QLatin1Char('0'));
    const TLeiauteFixo &l = LeiauteSintegra90();
    ctx.escreverLinha(l, MontarLinhaFixa(l, {"90", DocumentoSintegra(cnpj, ctx.p.empresa, QStringLiteral("90")), ie, pares, "1"}));
}
