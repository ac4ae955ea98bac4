/*
 * Assembles the employee list's SELECT as a list of lines, adding a condition and an argument only
 * for a filter that is set, and joins the lines at the end. The text and the argument list grow in
 * step, because each placeholder takes its number from the arguments gathered so far. Nothing is
 * run here: the caller gets the text together with its arguments.
 */
#include "registers/parties/people/RelacaoFuncionarios.h"

#include <QStringList>

TConsultaRelacao ConsultaRelacaoFuncionarios(const TFiltroFuncionarios &filtro)
{
    TConsultaRelacao r;
    QStringList linhas{
        QStringLiteral("select"),
        QStringLiteral("parcod, pardes, parfan, paremail, parwww, usulogin, depedes, funcxcod, cxdes, funadmissao,"),
        QStringLiteral("cast(case when parsit ='I' then 'Inativo' else 'Ativos' end as varchar(15)) as situacao"),
        QStringLiteral("from par"),
        QStringLiteral("join fun on funparcod=parcod"),
        // an employee still without a department is listed too
        QStringLiteral("left join depe on depecod=funsecedepecod"),
        QStringLiteral("left join usu on usufunparcod=parcod"),
        QStringLiteral("left join cx on cxcod=funcxcod"),
        QStringLiteral("where 1 = 1 and funparcod <> 100"),
    };
    // The where clause already holds a condition, so each optional one can start with "and",
    // whichever filters are set.
    switch (filtro.situacao) {
    case TSituacaoFuncionarios::Todos: break;
    case TSituacaoFuncionarios::Ativos: linhas << QStringLiteral(" and parsit = 'A' "); break;
    case TSituacaoFuncionarios::Inativos: linhas << QStringLiteral(" and parsit = 'I' "); break;
    }
    if (filtro.departamento > 0) {
        // The number is read before the value is appended, so it equals the value's index:
        // departamento 7 and funcionario 12 give :0 and :1, while funcionario 12 alone gives :0.
        linhas << QStringLiteral(" and funsecedepecod = :%1").arg(r.argumentos.size());
        r.argumentos << filtro.departamento;
    }
    if (filtro.funcionario > 0) {
        linhas << QStringLiteral(" and funparcod = :%1").arg(r.argumentos.size());
        r.argumentos << filtro.funcionario;
    }
    switch (filtro.ordem) {
    case TOrdemFuncionarios::Funcionario: linhas << QStringLiteral("order by pardes"); break;
    case TOrdemFuncionarios::Login: linhas << QStringLiteral("order by usulogin"); break;
    case TOrdemFuncionarios::DataAdmissao: linhas << QStringLiteral("order by DATE(funadmissao) desc"); break;
    }
    r.sql = linhas.join(QLatin1Char('\n'));
    return r;
}
