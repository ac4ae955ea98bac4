/*
 * Supports register forms around saving, deleting and error display. The two code checks look the
 * text up with the lookup's describe statement and throw when nothing matches, while the display
 * routines take a caught error and lead the user to its field. ConfirmarExcluirRegistro instead
 * turns failures into a false result.
 */
#include "framework/search/RotinasCadastroPesquisa.h"

#include "framework/data/Campo.h"
#include "framework/search/ColunasPesquisa.h"
#include "framework/search/CriadorLookup.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/Descricoes.h"
#include "framework/data/ErroDataSet.h"
#include "framework/crud/ExclusaoRegistro.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/TextoControle.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QUrl>
#include <QWidget>

QString MensagemCodigoInexistente(const QString &rotulo) { return QStringLiteral("Código \"") + rotulo + QStringLiteral("\" inexistente!"); }

bool ValidarCodigoExistente(QWidget *controle, const TEventoSQLLookup &provedor)
{
    TCampo *campo = CampoDoControle(controle);
    if (!campo) return true;
    const QString sql = SQLDoProvedor(provedor, controle, slDescricao);
    const QString texto = TextoControle(controle);
    // Without a describe statement or a text there is nothing to check, so the code passes.
    if (sql.isEmpty() || texto.isEmpty()) return true;
    bool existe = false;
    try {
        existe = ExisteRegistro(sql, texto);
    } catch (const ErroBanco &e) {
        // In PostgreSQL 22P02 is text that does not parse as the type and 22003 a number out of
        // range. "abc" typed for an integer code therefore counts as not existing; other database
        // errors go on to the caller.
        if (e.sqlstate() != QLatin1String("22P02") && e.sqlstate() != QLatin1String("22003")) throw;
    }
    if (existe) return true;
    throw ErroDataSet(MensagemCodigoInexistente(campo->rotulo()), campo);
}

bool ValidarCodigoLookupExistente(QWidget *controle)
{
    auto *edit = qobject_cast<QLineEdit *>(controle);
    if (!edit) return true;
    auto *lookup = edit->findChild<TCriadorLookup *>(QString(), Qt::FindDirectChildrenOnly);
    // The lookup must be a direct child of the edit and also name it as its control.
    if (!lookup || lookup->Controle != edit) return true;
    const QString sql = SQLDoProvedor(lookup->ProvedorSQL, edit, slDescricao);
    const QString texto = edit->text().trimmed();
    if (sql.isEmpty() || texto.isEmpty()) return true;
    bool existe = false;
    try {
        // The typed text takes the first parameter, and the additional ones follow in their order.
        existe = ExisteRegistro(sql, QVariantList{texto} + lookup->ParametrosAdicionais);
    } catch (const ErroBanco &e) {
        if (e.sqlstate() != QLatin1String("22P02") && e.sqlstate() != QLatin1String("22003")) throw;
    }
    if (existe) return true;
    QString rotulo = edit->objectName();
    if (QWidget *janela = edit->window())
        for (QLabel *l : janela->findChildren<QLabel *>())
            if (l->buddy() == edit) rotulo = l->text().remove(u'&');
    throw Excecao(MensagemCodigoInexistente(rotulo));
}

bool ConfirmarExcluirRegistro(TFonteDados *fonte, const QString &descricao, const QString &oQue)
{
    try {
        return ExcluirComConfirmacao(fonte, descricao, oQue);
    } catch (const Abortar &) {
        // An Abortar ends the deletion without a message, unlike the Excecao below.
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

void PreencherDescricao(const QString &sqlDescricao, const QVariant &chave, const QList<QWidget *> &controles)
{
    CarregarDescricoes(sqlDescricao, chave, controles);
}

void MostrarExcecaoDataSet(const ErroDataSet &erro, QTabWidget *paginas)
{
    if (TCampo *c = erro.campo()) {
        // The page changes before the focus, since a control on a hidden page cannot show it. A
        // tag outside the page range leaves the current page.
        if (paginas && c->tag() >= 0 && c->tag() < paginas->count()) paginas->setCurrentIndex(c->tag());
        c->focar();
    }
    MostrarMensagem(erro.mensagem(), tmAdvertencia);
}

void MostrarExcecaoLimparCampo(const ErroDataSet &erro, TCampo &campoInteiro)
{
    // Cleared first, so the field is already empty while the message is shown.
    campoInteiro.limpar();
    if (TCampo *c = erro.campo()) c->focar();
    MostrarMensagem(erro.mensagem(), tmAdvertencia);
}

QString ParametroURL(const QString &nome, const QString &valor)
{
    // The trailing "&" lets results be joined directly, and an empty value adds nothing. For
    // example, "nome" with "A&B 1" gives "nome=A%26B%201&". The name itself is not encoded.
    if (valor.isEmpty()) return {};
    // dates and code lists read as typed; "&", "=", "#", "+", "%" and blanks cannot start another parameter
    return nome + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(valor, QByteArrayLiteral("/:,"))) + u'&';
}
