/*
 * Builds the supplier list's query from the filter, along with the count and the place-and-date
 * texts. The SELECT is put together in a fixed order, joins and their conditions first and the
 * ordering last, and the type travels beside it as an argument.
 */
#include "registers/parties/suppliers/RelacaoFornecedores.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QLocale>

TConsultaRelacao MontarRelacaoFornecedores(const TFiltroRelacaoFornecedores &filtro)
{
    TConsultaRelacao c;
    // Each null address part becomes '' first, since in SQL a null operand would make the whole
    // concatenation null.
    c.sql = QStringLiteral(
        "select parcod,pardes,parfan,parcnpjcpf,parierg,Cast(case when parrua is null then '' else parrua end ||' '||case when parbai "
        "is null then '' else parbai end as Varchar(254)) as end,par_inscr_produtor,mundes,munufsigla,parcep,parfone,parfax,fortforcod "
        "from forn "
        "     join par on forparcod=parcod  ");
    const QString tipo = filtro.tipo.trimmed().toUpper();
    if (!tipo.isEmpty()) {
        // The type and situation conditions extend the "on" of the join with par, so they must be
        // added before the join with mun. A type typed as " a " is bound as "A".
        c.sql += QStringLiteral("and fortforcod = :0 ");
        c.argumentos << tipo;
    }
    switch (filtro.situacao) {
    case TSituacaoRelacao::Ativo: c.sql += QStringLiteral(" and parsit = 'A' "); break;
    case TSituacaoRelacao::Inativo: c.sql += QStringLiteral(" and parsit = 'I' "); break;
    case TSituacaoRelacao::Todos: break;
    }
    c.sql += QStringLiteral(" join mun on parmuncod=muncod ");
    c.sql += filtro.ordem == TOrdemRelacao::Codigo ? QStringLiteral(" order by parcod ") : QStringLiteral(" order by pardes ");
    return c;
}

QString TextoQuantidadeFornecedores(int quantidade) { return QStringLiteral(" Qtde de Fornecedores: ") + QString::number(quantidade); }

QString DataRelacao(const QString &municipio, const QDate &data)
{
    // The fixed locale keeps the month name Portuguese whatever the system's language is.
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    return municipio + QStringLiteral(", ") + data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") +
           pt.monthName(data.month(), QLocale::LongFormat) + QStringLiteral(" de ") + data.toString(QStringLiteral("yyyy"));
}

QString DataRelacaoEmpresa()
{
    const QString municipio =
        ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), EmpresaAtual));
    return DataRelacao(municipio, DataHoraServidor().date());
}
