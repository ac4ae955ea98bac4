/*
 * Builds the SELECTs of a level limited by its parent and links four lookups into a chain. The
 * parent's code reaches the child's SELECT as the extra parameter ":1", refreshed whenever the
 * parent's edit changes. Clearing a child's edit is itself a text change, so it also resets the
 * parameter of the level below.
 */
#include "reports/windows/CadeiaClassificacao.h"

#include "framework/search/CriadorLookup.h"
#include "reports/windows/FormRelatorioParametros.h"

#include <QLineEdit>

// The table and column names are joined into the SQL as text because identifiers cannot be bound;
// they must be fixed names, not typed input.
ConstrucaoFiltros::TSQLLookup NivelRestritoPeloPai(const char *tabela, const char *codigo, const char *descricao, const char *pai,
                                                   const char *tituloCodigo)
{
    const QString t = QString::fromLatin1(tabela), c = QString::fromLatin1(codigo), d = QString::fromLatin1(descricao);
    // Both sides are compared as text, so an empty ":1" is valid even for a numeric parent column
    // and switches the restriction off.
    const QString condicao = QStringLiteral(" and (cast(:1 as varchar(20)) = '' or cast(") + QString::fromLatin1(pai) +
                             QStringLiteral(" as varchar(20)) = cast(:1 as varchar(20)))");
    return {QStringLiteral("select ") + d + QStringLiteral(" as Descrição from ") + t + QStringLiteral(" where ") + c + QStringLiteral(" =:0") + condicao,
            QStringLiteral("select ") + c + QStringLiteral(" as ") + QString::fromUtf8(tituloCodigo) + QStringLiteral(", ") + d +
                QStringLiteral(" as Descrição from ") + t + QStringLiteral(" where cast(") + d + QStringLiteral(" as varchar(254)) like :0") + condicao +
                QStringLiteral(" order by ") + d};
}

void EncadearNiveisPeloPai(TFormRelatorioParametros *janela)
{
    const char *niveis[] = {"P_DEPP", "P_SECP", "P_CAT", "P_SCAT"};
    // Four levels make three parent and child pairs: 0-1, 1-2 and 2-3.
    for (int n = 0; n < 3; ++n) {
        const int pai = janela->IndiceFiltro(QString::fromLatin1(niveis[n])), filho = janela->IndiceFiltro(QString::fromLatin1(niveis[n + 1]));
        auto *editPai = qobject_cast<QLineEdit *>(janela->ControleFiltro(pai));
        auto *editFilho = qobject_cast<QLineEdit *>(janela->ControleFiltro(filho));
        janela->LookupFiltro(pai)->DefinirEditsDependentes({editFilho});
        TCriadorLookup *lookupFilho = janela->LookupFiltro(filho);
        // The child's SELECT refers to ":1" from the start, so it needs a value before anything is
        // typed above it.
        lookupFilho->ParametrosAdicionais = {QString()};
        // The child's lookup is the context object of the connection, so the slot is dropped when
        // that lookup is destroyed.
        QObject::connect(editPai, &QLineEdit::textChanged, lookupFilho,
                         [lookupFilho](const QString &texto) { lookupFilho->ParametrosAdicionais = {texto.trimmed()}; });
    }
}
