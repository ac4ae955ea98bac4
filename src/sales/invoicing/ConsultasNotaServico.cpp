/*
 * Builds two query statements, each returned as text plus a positional value list in a
 * TConsultaMontada, without running them. Both start from a fixed select with three values and
 * then append optional conditions from :3 on, so text and value have to be added in the same step.
 * Lists of codes travel as one comma-joined value that the SQL splits again.
 */
#include "sales/invoicing/ConsultasNotaServico.h"

#include "framework/core/Excecao.h"

#include <QRegularExpression>

TConsultaMontada MontarBuscaServico(const TFiltroBuscaServico &f)
{
    TConsultaMontada c;
    // 00 is in the list whatever is chosen; aberto and faturado together give 00,AA,FT. The where
    // compares the stored servsta, not the words that the select's case makes of it.
    QStringList situacoes{QStringLiteral("00")};
    if (f.aberto) situacoes << QStringLiteral("AA");
    if (f.faturado) situacoes << QStringLiteral("FT");
    if (f.entrada) situacoes << QStringLiteral("SA");
    c.sql = QStringLiteral(
        "select servcod,servnfnum,servempparcod,\ncase\nwhen servsta='AA' then 'ABERTO'\nwhen servsta='FT' then 'FATURADO'\n"
        "when servsta='SA' then 'ENTRADA'\nelse servsta\nend as servsta,\npar2.pardes as Cliente,\npar2.parfan as Fantasia,\n"
        "servvltotal,\nservcadhorario, locdes as Localidade,\nmundes as Cidade, munufsigla as uf,\ntctdoc as Cob,\nplpgdes as PlPg,\n"
        "nfeserv_infprot_nprot,\ncast(opnftopnfcod||'-'||opnfcod||'-'||opnfesp as varchar) as opnf\n"
        "from serv\njoin opnf on servopnfcod = opnfcod\njoin par as par2 on (servcliparcod=par2.parcod)\n"
        "join cli on servcliparcod=cliparcod\njoin mun on muncod = climuncodent\njoin loc on cliloccod=loccod\n"
        "left join tc on servtccod=tccod\nleft join plpg on servplpgcod=plpgcod\nleft join nfeserv on nfeservservcod=servcod\n"
        "where cast(servcod as varchar(254)) like :0 and\nservempparcod = :1\n"
        "and servsta = any(cast(string_to_array(:2, ',') as varchar[]))\n");
    // busca serves as the LIKE pattern as it stands: 12 finds code 12 alone, 12% also finds 120
    // and 1234.
    c.parametros = {f.busca.isEmpty() ? QStringLiteral("%") : f.busca, f.empresa, situacoes.join(QLatin1Char(','))};
    if (f.cliente > 0) {
        c.sql += QStringLiteral(" and servcliparcod = :3\n");
        c.parametros << f.cliente;
    }
    c.sql += QStringLiteral("order by servcod desc");
    return c;
}

TConsultaMontada MontarNotasReferenciaveis(const TFiltroNotasReferenciaveis &f)
{
    const QString carregamento = f.carregamento.trimmed();
    // The limit of nine digits keeps the later toInt within range, as 999999999 still fits an int.
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]{1,9}$"));
    if (!carregamento.isEmpty() && !soDigitos.match(carregamento).hasMatch())
        throw Excecao(QStringLiteral("Informe somente números no carregamento."));
    // Invoices already listed aren't left out of the result; they come back with jaSelecionada set
    // to S. The leading 0 means that the list has a number even when jaListadas is empty.
    QStringList listadas{QStringLiteral("0")};
    for (int nf : f.jaListadas) listadas << QString::number(nf);
    TConsultaMontada c;
    c.sql = QStringLiteral(
        "select  nfcod,nfnum,nfserie,nfdtemi,nfparcod,pardes,nfempparcod,nfvl\n"
        "        ,nfe_infprot_nprot,nfechave,cast('' as varchar(1)) as check \n"
        "        ,cast(case when nfcod = any(cast(string_to_array(:0, ',') as integer[])) then 'S' else 'N' end as varchar(1)) as jaSelecionada \n"
        "from nf\njoin opnf on opnfcod = nfopnfcod\njoin par on parcod = nfparcod\nand nfparcod = :1\nand nfservcod is null \n"
        "left join nfe on nfenfcod = nfcod\nwhere opnfsta in ('GC','C')\nand nfempparcod = :2\nand opnfnat = 'S' \n"
        "and nftipoemissao = 'P' \nand not(nfe_infprot_nprot is null) \nand length(nfe_infprot_nprot) > 0  \n"
        "and (nfe_infinut_nprot = '' or nfe_infinut_nprot is null )\nand (nfe_infdeneg_nprot = '' or nfe_infdeneg_nprot is null )\n"
        "and nfsta <> 'EX'\n");
    c.parametros = {listadas.join(QLatin1Char(',')), f.cliente, f.empresa};
    // n is the next placeholder number and has to equal the count of values bound so far, three
    // here. parametro moves both on together: with a period the dates take :3 and :4 and
    // numeroInicial :5; without one numeroInicial takes :3.
    int n = 3;
    const auto parametro = [&](const QVariant &v) {
        c.parametros << v;
        return QStringLiteral(":%1").arg(n++);
    };
    if (!f.qualquerData) {
        // the column is one of three fixed names
        const QString coluna = f.colunaData == 1 ? QStringLiteral("nfcadhorario") : f.colunaData == 2 ? QStringLiteral("nfdtsai") : QStringLiteral("nfdtemi");
        // one after the other: the values are bound in the order they were taken
        const QString de = parametro(f.de);
        const QString ate = parametro(f.ate);
        // The cast drops the time of day, so an invoice registered late on the last day is still
        // in the range.
        c.sql += QStringLiteral(" and (cast(%1 as date) between %2 and %3) \n").arg(coluna, de, ate);
    }
    // Each end of the number range is optional by itself: 0 or less leaves that end open.
    if (f.numeroInicial > 0) c.sql += QStringLiteral("and nfnum >= %1\n").arg(parametro(f.numeroInicial));
    if (f.numeroFinal > 0) c.sql += QStringLiteral("and nfnum <= %1\n").arg(parametro(f.numeroFinal));
    if (!carregamento.isEmpty()) c.sql += QStringLiteral("and nfcarcod = %1\n").arg(parametro(carregamento.toInt()));
    return c;
}
