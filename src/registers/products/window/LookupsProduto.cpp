/*
 * Defines the code lookups of the product windows and builds and refreshes the controls that use
 * them. Each function in LookupsProduto returns one shared definition: a query for the description
 * of a code, a query for the search list, the key of the routine behind the "+" button and, where
 * needed, a mark that the company is a further parameter. CriarControlesCodigoProduto turns a
 * definition into buttons and a description edit next to an existing code edit.
 * MostrarDescricoesLookups later fills the descriptions of all lookups under a widget from the
 * codes they hold.
 */
#include "registers/products/window/LookupsProduto.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/ItemMenuAtual.h"
#include "framework/session/Sessao.h"
#include "shell/DespachoRotinas.h"
#include "shell/MenuClassico.h"

#include <QLineEdit>
#include <QToolButton>

namespace LookupsProduto {

// The pattern the other definitions follow: in the first query :0 is the code, in the second it is
// the text compared with the description. The static object is built on the first call and shared
// by all callers.
const DefinicaoLookupProduto &Marca()
{
    // any brand may be chosen (a new brand has no product yet)
    static const DefinicaoLookupProduto d{
        QStringLiteral("select marcasdes from marcas where marcascod = :0"),
        QStringLiteral("select marcascod as Código, marcasdes as Descrição from marcas where marcasdes like :0 order by marcasdes"),
        QStringLiteral("formmarca")};
    return d;
}

const DefinicaoLookupProduto &Familia()
{
    static const DefinicaoLookupProduto d{QStringLiteral("select famdes from fam where famcod=:0"),
                                          QStringLiteral("select famcod,famdes from fam where famdes like :0 order by famdes"),
                                          QStringLiteral("formfam")};
    return d;
}

// The empty third value means that no "+" button is created.
const DefinicaoLookupProduto &Aplicacao()
{
    static const DefinicaoLookupProduto d{QStringLiteral("select appdes from app where appcod = :0"),
                                          QStringLiteral("select appcod, appdes from app where appdes like :0 order by appdes"), {}};
    return d;
}

const DefinicaoLookupProduto &Comissao()
{
    static const DefinicaoLookupProduto d{QStringLiteral("select cedes from ce where cecod=:0"),
                                          QStringLiteral("select cecod,cedes from ce where cedes like :0  order by cedes"), {}};
    return d;
}

const DefinicaoLookupProduto &Agrupamento()
{
    static const DefinicaoLookupProduto d{QStringLiteral("select agr_prodes from agrupamento where agr_id = :0"),
                                          QStringLiteral("select agr_id, agr_prodes from agrupamento where agr_prodes like :0 order by agr_prodes"),
                                          {}};
    return d;
}

const DefinicaoLookupProduto &Unidade()
{
    static const DefinicaoLookupProduto d{
        QStringLiteral("select undes from unidade where uncod = :0"),
        QStringLiteral("select uncod as Código, undes as Descrição from unidade where (undes like :0) order by undes"),
        QStringLiteral("formunidade")};
    return d;
}

// The inner join limits both queries to rows of par that also have a row in forn: a code that
// exists only in par gives no description.
const DefinicaoLookupProduto &Fornecedor()
{
    static const DefinicaoLookupProduto d{QStringLiteral("select pardes from par join forn on forparcod = parcod where parcod=:0"),
                                          QStringLiteral("select parcod as Código, pardes as Nome, parfan as Fantasia, parcnpjcpf as CNPJ from par "
                                                         "join forn on forparcod = parcod where pardes like :0 order by pardes"),
                                          QStringLiteral("formforn")};
    return d;
}

// The code typed is ncmnum. The search compares only the first 254 characters of the description,
// because of the cast.
const DefinicaoLookupProduto &NCM()
{
    static const DefinicaoLookupProduto d{
        QStringLiteral("select ncmdes from ncm where ncmnum =:0 "),
        QStringLiteral("select ncmnum,ncmdes as Descrição from ncm where cast(ncmdes as varchar(254)) like :0 order by ncmdes"), {}};
    return d;
}

const DefinicaoLookupProduto &CEST()
{
    static const DefinicaoLookupProduto d{QStringLiteral("select cestdes from cest where cestnum = :0"),
                                          QStringLiteral("select cestnum, cestdes from cest where cestdes like :0 order by cestdes"), {}};
    return d;
}

// The cast cuts the description to 254 characters, both in what is shown and in what the search
// compares.
const DefinicaoLookupProduto &Genero()
{
    // a two-digit code of the genero register
    static const DefinicaoLookupProduto d{QStringLiteral("select cast(gendes as varchar(254)) from genero where gencod = :0"),
                                          QStringLiteral("select gencod, cast(gendes as varchar(254)) as Descricao from genero "
                                                         "where cast(gendes as varchar(254)) like :0 order by gendes"),
                                          {}};
    return d;
}

// Offers only the codes of the tax regime of the company in :1, leaving out those with nature 'E'.
// The coalesce keeps rows with a null nature, which a plain "<> 'E'" would drop. The final true
// makes CriarControlesCodigoProduto supply :1; without it the placeholder would have no value.
const DefinicaoLookupProduto &CstPisCofins()
{
    static const DefinicaoLookupProduto d{
        QStringLiteral("select cstpiscofins_descricao from cstpiscofins join emp on cstpiscofins_regtribcod = empregtribcod "
                       "where cstpiscofins_cod = :0 and empparcod = :1 and coalesce(cstpiscofins_nat, '') <> 'E' limit 1"),
        QStringLiteral("select cstpiscofins_cod, cstpiscofins_descricao from cstpiscofins join emp on cstpiscofins_regtribcod = empregtribcod "
                       "where cstpiscofins_descricao like :0 and empparcod = :1 and coalesce(cstpiscofins_nat, '') <> 'E' "
                       "order by cstpiscofins_descricao"),
        {}, true};
    return d;
}

// Both queries accept only codes from 50 up: "49" gives no description even when it exists, "50"
// does. The code is cast to integer first, so the comparison is numeric and not alphabetical.
const DefinicaoLookupProduto &CstIpi()
{
    static const DefinicaoLookupProduto d{
        QStringLiteral("select cst_ipides from cst_ipi where cst_ipicod = :0 and cast(cst_ipicod as integer) >= 50"),
        QStringLiteral("select cst_ipicod, cst_ipides from cst_ipi where cst_ipides like :0 and cast(cst_ipicod as integer) >= 50 "
                       "order by cst_ipides"),
        {}};
    return d;
}

// Without queries, CriarControlesCodigoProduto binds no lookup to the code edit and creates only
// the "+" button. The same holds for Secao, Categoria and SubCategoria below.
const DefinicaoLookupProduto &Departamento()
{
    static const DefinicaoLookupProduto d{{}, {}, QStringLiteral("formdepp")};
    return d;
}

const DefinicaoLookupProduto &Secao()
{
    static const DefinicaoLookupProduto d{{}, {}, QStringLiteral("formsecp")};
    return d;
}

const DefinicaoLookupProduto &Categoria()
{
    static const DefinicaoLookupProduto d{{}, {}, QStringLiteral("formcat")};
    return d;
}

const DefinicaoLookupProduto &SubCategoria()
{
    static const DefinicaoLookupProduto d{{}, {}, QStringLiteral("formscat")};
    return d;
}

} // namespace LookupsProduto

// Adds the list button, the description edit and, when there is a routine key, the "+" button to
// an existing code edit. The new widgets are children of pai but are put in no layout; the caller
// places them through the returned struct. They take no focus, so the Tab key goes past them.
ControlesCodigoProduto CriarControlesCodigoProduto(QWidget *pai, QLineEdit *codigo, const QString &nomeBotao, const QString &nomeDescricao,
                                                   const DefinicaoLookupProduto &definicao, const QString &itemMenuMais)
{
    ControlesCodigoProduto c;
    c.codigo = codigo;
    c.lista = new QToolButton(pai);
    c.lista->setObjectName(nomeBotao);
    c.lista->setText(QStringLiteral("..."));
    c.lista->setFocusPolicy(Qt::NoFocus);
    c.descricao = new QLineEdit(pai);
    c.descricao->setObjectName(nomeDescricao);
    c.descricao->setReadOnly(true);
    c.descricao->setFocusPolicy(Qt::NoFocus);
    if (!definicao.sqlDescricao.isEmpty()) {
        TCriadorLookup *l = VincularLookupCodigo(codigo, c.lista, definicao.sqlDescricao, definicao.sqlLista, {c.descricao});
        // The company is read when the controls are built. It follows the code in the parameters
        // and so fills :1.
        if (definicao.comEmpresa) l->ParametrosAdicionais = {EmpresaAtual};
    }
    if (!definicao.chaveMais.isEmpty()) {
        c.mais = new QToolButton(pai);
        c.mais->setObjectName(nomeBotao + QStringLiteral("Mais"));
        c.mais->setText(QStringLiteral("+"));
        c.mais->setFocusPolicy(Qt::NoFocus);
        // The click comes long after this function returns, so the lambda holds its own copies of
        // the key and the menu item instead of references to the arguments.
        const QString chave = definicao.chaveMais;
        QObject::connect(c.mais, &QToolButton::clicked, c.mais, [chave, itemMenuMais] {
            ExecutarTratandoExcecao([&] {
                // Set before the routine opens, so that code reading ItemMenuAtual during the
                // opening finds this item. An empty argument leaves the current one.
                if (!itemMenuMais.isEmpty()) ItemMenuAtual = itemMenuMais;
                // When the routine does not open, the user is told why instead of seeing a button
                // that does nothing.
                if (!AbrirRotinaPorChave(chave)) MostrarMensagem(MotivoRotinaIndisponivel(chave), tmInformacao);
            });
        });
    }
    return c;
}

// For use after codes were put in the edits by the program: it runs each lookup's description
// query again for the code now in the edit.
void MostrarDescricoesLookups(QWidget *raiz)
{
    for (QLineEdit *e : raiz->findChildren<QLineEdit *>()) {
        // A lookup is recognised by being a direct child of its code edit. Edits without one, such
        // as the description edits themselves, are skipped.
        TCriadorLookup *l = e->findChild<TCriadorLookup *>(QString(), Qt::FindDirectChildrenOnly);
        if (!l) continue;
        // Cleared before anything is queried, so an empty code, an unknown code or a failed query
        // leaves a blank and not the description of the former code.
        for (QWidget *d : l->Descricoes)
            if (auto *de = qobject_cast<QLineEdit *>(d)) de->clear();
        if (e->text().trimmed().isEmpty()) continue;
        const QString sql = SQLDoProvedor(l->ProvedorSQL, l->Controle, slDescricao);
        if (sql.isEmpty()) continue;
        // Each query is guarded on its own: an error leaves only this lookup blank and the loop
        // goes on to the next edit.
        try {
            // one column comes back as the value itself, several as a list
            const QVariant valor = SelecionarValor(sql, QVariantList{e->text().trimmed()} + l->ParametrosAdicionais);
            const QVariantList r = valor.typeId() == QMetaType::QVariantList ? valor.toList() : QVariantList{valor};
            // Stops at the shorter list. With two columns and three description widgets, the first
            // two are filled and the third stays clear.
            for (int i = 0; i < l->Descricoes.size() && i < r.size(); ++i)
                if (auto *de = qobject_cast<QLineEdit *>(l->Descricoes[i])) de->setText(ValorTexto(r[i]));
        } catch (const std::exception &) {
        }
    }
}
