#include "registers/products/window/CodigoFocadoProduto.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/search/CriadorLookup.h"
#include "registers/products/records/EdicaoProduto.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>

namespace {

// The caption beside a control: the last label laid out before it (or before the cell that
// holds it) in its layout.
QString rotuloDoControle(QWidget *controle)
{
    for (QWidget *w = controle; w && w->parentWidget(); w = w->parentWidget()) {
        QLayout *l = w->parentWidget()->layout();
        const int i = l ? l->indexOf(w) : -1;
        if (i < 0) continue;
        for (int j = i - 1; j >= 0; --j)
            if (auto *r = qobject_cast<QLabel *>(l->itemAt(j) ? l->itemAt(j)->widget() : nullptr)) return r->text().remove(u'&');
        if (w != controle) break;
    }
    return controle->objectName();
}

} // namespace

void ValidarCodigoFocadoProduto(QWidget *janela)
{
    auto *codigo = qobject_cast<QLineEdit *>(janela ? janela->focusWidget() : nullptr);
    if (!codigo || codigo->isReadOnly()) return;
    TCriadorLookup *lookup = codigo->findChild<TCriadorLookup *>(QString(), Qt::FindDirectChildrenOnly);
    const QString texto = codigo->text().trimmed();
    if (!lookup || !lookup->DescreverCodigo || texto.isEmpty()) return;
    const QString sql = SQLDoProvedor(lookup->ProvedorSQL, codigo, slDescricao);
    if (sql.isEmpty()) return;
    bool existe = false;
    try {
        existe = ExisteRegistro(sql, QVariantList{texto} + lookup->ParametrosAdicionais);
    } catch (const ErroBanco &e) {
        // a text that is no code of the column's type names nothing
        if (e.sqlstate() != QLatin1String("22P02") && e.sqlstate() != QLatin1String("22003")) throw;
    }
    if (!existe)
        throw ExcecaoCampoProduto(QStringLiteral("Código \"") + rotuloDoControle(codigo) + QStringLiteral("\" inexistente!"), QString());
}
