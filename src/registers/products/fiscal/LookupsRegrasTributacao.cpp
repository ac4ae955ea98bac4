/*
 * Supplies the SQL behind the code lookups: SQLFiltroRegras maps a field and a request kind to a
 * SELECT, while EscolherGrupoTributacao runs the tax group list itself and hands back the chosen
 * row. The texts are fixed, and codes or patterns enter them as numbered parameters. The functions
 * keep no state between calls.
 */
#include "registers/products/fiscal/LookupsRegrasTributacao.h"

#include "framework/search/EventoSQLLookup.h"
#include "framework/search/PesquisarCodigo.h"

#include <QLineEdit>
#include <memory>

namespace {
// A kind other than slDescricao or slLista gives an empty string, so the caller must be ready for
// no SQL.
QString Par(int tipo, const char *descrever, const char *listar)
{
    return QString::fromUtf8(tipo == slDescricao ? descrever : tipo == slLista ? listar : "");
}
} // namespace

QString SQLFiltroRegras(CampoFiltroRegras campo, int tipo)
{
    using C = CampoFiltroRegras;
    switch (campo) {
    case C::NCM:
        // The cast makes the parameter text, so a code typed with a leading zero is compared with
        // that zero in place.
        return Par(tipo, "select ncmdes from ncm where ncmnum = cast(:0 as varchar(10))",
                   "select ncmnum as Codigo, ncmdes as Descricao from ncm where ncmdes like :0 order by ncmdes");
    case C::Fornecedor:
        // Without coalesce a null parfan would turn the whole description null. The list joins fpe
        // and so meets a party once per link, which is why it needs distinct.
        return Par(tipo,
                   "select cast(pardes || ' - ' || coalesce(parfan, '') as varchar(254)) from par where parcod = :0 "
                   "and exists (select 1 from fpe where fpeforparcod = parcod)",
                   "select distinct parcod as Codigo, pardes as Descricao, parfan as Fantasia from fpe join par on parcod = fpeforparcod "
                   "where pardes like :0 order by pardes");
    case C::Familia:
        return Par(tipo, "select famdes from fam where famcod = :0", "select famcod as Codigo, famdes as Descricao from fam where famdes like :0 order by famdes");
    case C::Departamento:
        return Par(tipo, "select deppdes from depp where deppcod = :0",
                   "select deppcod as Codigo, deppdes as Descricao from depp where deppdes like :0 order by deppdes");
    case C::Secao:
        return Par(tipo, "select secpdes from secp where secpcod = :0",
                   "select secpcod as Codigo, secpdes as Descricao from secp where secpdes like :0 order by secpdes");
    case C::Categoria:
        return Par(tipo, "select catdes from cat where catcod = :0", "select catcod as Codigo, catdes as Descricao from cat where catdes like :0 order by catdes");
    case C::Subcategoria:
        return Par(tipo, "select scatdes from scat where scatcod = :0",
                   "select scatcod as Codigo, scatdes as Descricao from scat where scatdes like :0 order by scatdes");
    case C::CatComissao:
        return Par(tipo, "select cedes from ce where cecod = :0", "select cecod as Codigo, cedes as Descricao from ce where cedes like :0 order by cedes");
    case C::Aplicacao:
        return Par(tipo, "select appdes from app where appcod = :0", "select appcod as Codigo, appdes as Descricao from app where appdes like :0 order by appdes");
    case C::Produto:
        // Both SELECTs take a second value, :1, unlike the other fields; a caller that binds just
        // the code or pattern leaves them incomplete.
        return Par(tipo, "select prodes from pro where procod = :0 and exists (select 1 from est where estprocod = procod and estempparcod = :1)",
                   "select procod as Codigo, prodes as Descricao from pro where prodes like :0 "
                   "and exists (select 1 from est where estprocod = procod and estempparcod = :1) order by prodes");
    case C::UF:
        // The typed code is raised to capitals before the comparison, so sp finds SP.
        return Par(tipo, "select ufdes from uf where ufsigla = upper(cast(:0 as varchar(2)))",
                   "select ufsigla as Codigo, ufdes as Descricao from uf where ufdes like :0 order by ufsigla");
    case C::Grupo: return tipo == slDescricao ? SQLDescricaoGrupoTributacao() : tipo == slLista ? SQLListaGrupoTributacao() : QString();
    case C::Regime:
        return Par(tipo, "select regtribdes from regtrib where regtribcod = :0",
                   "select regtribcod as Codigo, regtribdes as Descricao from regtrib where regtribdes like :0 order by regtribcod");
    }
    return {};
}

QString SQLDescricaoGrupoTributacao() { return QStringLiteral("Select gtdes from gt where gtcod = :0"); }

QString SQLListaGrupoTributacao()
{
    // The pattern is matched against the code as text, not the description: 1% finds 1, 10 and 12.
    return QStringLiteral("Select gtcod as Código,gtdes as Descrição from gt where cast(gtcod as varchar(254)) Like :0 order by gtcod");
}

bool EscolherGrupoTributacao(QWidget *pai, int &gtcod, QString &gtdes)
{
    // hidden edits receive the chosen row
    std::unique_ptr<QLineEdit> codigo(new QLineEdit(pai)), descricao(new QLineEdit(pai));
    codigo->setVisible(false);
    descricao->setVisible(false);
    // The list has to be finished when this call returns, because the edits are read right after
    // it and deleted at the end of the function.
    PesquisarCodigoSemFonte({codigo.get()}, {descricao.get()}, SQLListaGrupoTributacao(), false);
    const int escolhido = codigo->text().toInt();
    // An edit left empty converts to 0, so closing the list ends here and the caller's gtcod and
    // gtdes keep their values.
    if (escolhido <= 0) return false;
    gtcod = escolhido;
    gtdes = descricao->text();
    return true;
}
