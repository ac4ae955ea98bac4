// Record 70: the freight bills booked in the period.
#include "books/sintegra/CamposSintegra.h"
#include "books/sintegra/ContextoSintegra.h"
#include "books/sintegra/EscritoresSintegra.h"
#include "books/sintegra/LeiautesSintegra.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/TratamentoTexto.h"

namespace {

// Reads a number from free text and turns whatever cannot be used into 0: " 57 " gives 57, while
// "", "5A", "-3" and a number too large for int give 0.
int NumeroOuZero(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok && n >= 0 ? n : 0;
}

} // namespace

// Filters by state and direction are applied row by row after the query, so a skipped freight bill
// neither writes a line nor counts.
void EscreverRegistros70(TContextoSintegra &ctx)
{
    // the carrier's registration as InscricaoEstadualSintegra gives it for the type "CF"
    TConsulta q(QStringLiteral("select coalesce(p.parcnpjcpf, ''), p.parcod, "
                               "case when :0 or cli.cliparcod is null then coalesce(p.parierg, '') else coalesce(cli.cli_ie_ent, '') end, "
                               "c.cfrete_dlan, coalesce(mun.munufsigla, ''), coalesce(c.cfrete_modelo, ''), coalesce(c.cfrete_serie, ''), "
                               "coalesce(c.cfrete_subserie, ''), coalesce(c.cfrete_conhecimento, 0), coalesce(c.cfrete_cfop, ''), "
                               "c.cfrete_comp_totalserv, c.cfrete_comp_bcicms, c.cfrete_comp_vicms, c.cfrete_comp_isento, c.cfrete_comp_outros, "
                               "coalesce(c.cfrete_frete, ''), coalesce(c.cfrete_situacao, ''), coalesce(cfop.cfopnat, '') "
                               "from cfrete c join par p on p.parcod = c.cfrete_fornecedor_cod "
                               "left join mun on mun.muncod = p.parmuncod left join cli on cli.cliparcod = p.parcod "
                               "left join cfop on cfop.cfopcod = case when c.cfrete_cfop ~ '^[0-9]{1,9}$' then c.cfrete_cfop::integer end "
                               "where c.cfrete_dlan between :1 and :2 and c.cfrete_empparcod = :3 "
                               "order by c.cfrete_dlan, c.cfrete_demi, c.cfrete_conhecimento, c.cfrete_id"),
                ctx.banco);
    // The values follow :0 to :3. When :0 is true, or the carrier has no client row, the
    // registration comes from the partner's own record, otherwise from the client's. The join to
    // cfop casts the code only if it is one to nine digits, so odd text leaves the nature empty
    // and does not fail the query.
    q.definirParametros(QVariantList{ctx.faturarEnderecoCadastro, ctx.p.inicio.date(), ctx.p.fim.date(), ctx.p.empresa});
    q.abrir();
    const TLeiauteFixo &l = LeiauteSintegra70();
    for (q.primeiro(); !q.eof(); q.proximo()) {
        const QString uf = ValorTexto(q.valor(4)).trimmed();
        // Unless the file covers all operations, carriers of the company's own state are left out.
        // ufEmpresa was trimmed by EscreverRegistro10, hence the trim on this side. A carrier
        // without a city has an empty state, which differs from the company's, so its freight bill
        // stays.
        if (ctx.p.natureza != TNaturezaSintegra::Totalidade && uf == ctx.ufEmpresa) continue;
        const QString nat = ValorTexto(q.valor(17)).trimmed();
        // A freight bill whose CFOP is not found has an empty nature: it is dropped from a file of
        // one direction, but kept when both are asked for.
        if (ctx.p.direcao == TDirecaoSintegra::Entradas && nat != QLatin1String("E")) continue;
        if (ctx.p.direcao == TDirecaoSintegra::Saidas && nat != QLatin1String("S")) continue;
        const QString doc = DocumentoSintegra(ValorTexto(q.valor(0)), ValorInteiro(q.valor(1)), QStringLiteral("70"));
        const int modelo = NumeroOuZero(ValorTexto(q.valor(5)));
        const int cfop = NumeroOuZero(ValorTexto(q.valor(9)));
        // the carrier's state registration, or "ISENTO" when it has none
        QString inscricao = ApenasNumeros(ValorTexto(q.valor(2)));
        // Tested after the non-digits are removed, so a register that holds words such as "ISENTO"
        // ends up here as well as an empty one.
        if (inscricao.isEmpty()) inscricao = QStringLiteral("ISENTO");
        // The remainder keeps the model at two digits, since the padding alone would not cut it: 8
        // gives "08" and 157 gives "57". A CFOP that cannot be read is written "0000".
        ctx.escreverLinha(l, MontarLinhaFixa(l, {"70", doc, inscricao, DataFixa(q.valor(3).toDate()), uf,
                                                 QStringLiteral("%1").arg(modelo % 100, 2, 10, QLatin1Char('0')), ValorTexto(q.valor(6)),
                                                 ValorTexto(q.valor(7)), NumeroNotaSintegra(q.valor(8).toLongLong()),
                                                 QStringLiteral("%1").arg(cfop, 4, 10, QLatin1Char('0')), ValorFixo2(ValorDecimal(q.valor(10))),
                                                 ValorFixo2(ValorDecimal(q.valor(11))), ValorFixo2(ValorDecimal(q.valor(12))),
                                                 ValorFixo2(ValorDecimal(q.valor(13))), ValorFixo2(ValorDecimal(q.valor(14))),
                                                 ValorTexto(q.valor(15)), ValorTexto(q.valor(16))}));
        ++ctx.contadores.r70;
    }
}
