/*
 * Lets the user pick a record or code from a plain list, and shows failed deletions as warnings.
 * Both the register search and the lookup button run a list query through listar, offer its rows
 * through escolher and use the first column of the chosen row. The search then reopens the dataset
 * on that code, while the lookup writes it into the edit and refreshes the descriptions.
 */
#include "framework/EscolhaSimples.h"

#include "framework/Campo.h"
#include "framework/ConsultasSQL.h"
#include "framework/Descricoes.h"
#include "framework/Excecao.h"
#include "framework/ExclusaoRegistro.h"
#include "framework/FonteDados.h"
#include "framework/Mensagem.h"
#include "framework/TextoVariant.h"
#include "framework/VinculoCampo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace {

struct Linha {
    QVariant codigo;
    QString texto;
};

// The rows of a list SELECT for a typed start ("%" lists everything).
QList<Linha> listar(QString sql, const QString &inicio)
{
    sql = sql.trimmed();
    // A closing semicolon has to go before the limit is appended, otherwise the limit would fall
    // outside the statement. A query that brings its own limit keeps it.
    if (sql.endsWith(u';')) sql.chop(1);
    if (!sql.contains(QLatin1String(" limit "), Qt::CaseInsensitive)) sql += QStringLiteral(" limit 200");
    QList<Linha> linhas;
    // The text is bound as a prefix pattern: "MAR" becomes "MAR%", and an empty start becomes "%".
    auto q = AbrirConsulta(sql, inicio + QStringLiteral("%"));
    for (q->primeiro(); !q->eof(); q->proximo()) {
        QStringList partes;
        for (int i = 0; i < q->quantidadeColunas(); ++i) partes << TextoVariant(q->valor(i)).trimmed();
        // The code is kept as read, apart from the joined text, so the caller gets the database
        // value and not its display form.
        linhas.append({q->valor(0), partes.join(QStringLiteral(" - "))});
    }
    return linhas;
}

// The user's choice among the rows; false when cancelled or when there is nothing to choose.
bool escolher(const QList<Linha> &linhas, QVariant &codigo)
{
    if (linhas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Listagem vazia!"), tmInformacao);
        return false;
    }
    QStringList itens;
    for (const Linha &l : linhas) itens << l.texto;
    QInputDialog d(QApplication::activeWindow());
    d.setObjectName(QStringLiteral("FormL"));
    d.setWindowTitle(QStringLiteral("Localização"));
    d.setLabelText(QStringLiteral("Escolha:"));
    d.setComboBoxItems(itens);
    d.setComboBoxEditable(false);
    if (d.exec() != QDialog::Accepted) return false;
    // The dialog returns only the text, so the row is found again by it. The code in front keeps
    // equal descriptions apart, as in "12 - ANA" and "15 - ANA".
    const int i = itens.indexOf(d.textValue());
    if (i < 0) return false;
    codigo = linhas[i].codigo;
    return true;
}

void escreverCodigo(QLineEdit *codigo, const QVariant &valor)
{
    const QString texto = TextoVariant(valor).trimmed();
    TVinculoCampo *v = VinculoDoControle(codigo);
    TCampo *c = v ? v->campo() : nullptr;
    // A bound edit is changed through its field and only while the dataset is being edited;
    // otherwise it keeps its text. Only an edit without a binding is written directly.
    if (c && c->dataSet()->editando()) c->definirTexto(texto);
    else if (!v) codigo->setText(texto);
}

} // namespace

bool BuscarRegistroReabrir(const QString &sqlBusca, TFonteDados *fonte, TCampo *campoFoco)
{
    TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds) return false;
    QInputDialog d(QApplication::activeWindow());
    d.setObjectName(QStringLiteral("FormL2"));
    d.setWindowTitle(QStringLiteral("Busca"));
    d.setLabelText(QStringLiteral("Descrição:"));
    if (d.exec() != QDialog::Accepted) return false;
    QVariant codigo;
    // The typed text is searched in capitals, "maria" as "MARIA%". Cancelling or an empty list
    // returns here, before the dataset is touched.
    if (!escolher(listar(sqlBusca, d.textValue().trimmed().toUpper()), codigo)) return false;
    ds->fechar();
    // The code goes into the first parameter, so the register's query must select its record by
    // that one. The dataset is closed before the change and opened after it, so that the query
    // runs with the new code.
    ds->definirParametro(0, codigo);
    ds->abrir();
    if (campoFoco) campoFoco->focar();
    return true;
}

void VincularLookupCodigo(QLineEdit *codigo, QAbstractButton *botaoLista, const QString &sqlDescricao, const QString &sqlLista,
                          const QList<QWidget *> &descricoes)
{
    if (!codigo) return;
    // The lambda keeps its own copies of the SQL and of the list, but the description controls are
    // plain pointers and must live as long as the edit.
    auto descrever = [codigo, sqlDescricao, descricoes] { CarregarDescricoes(sqlDescricao, codigo->text().trimmed(), descricoes); };
    QObject::connect(codigo, &QLineEdit::editingFinished, codigo, descrever);
    if (!botaoLista) return;
    QObject::connect(botaoLista, &QAbstractButton::clicked, codigo, [codigo, sqlLista, descrever] {
        QVariant escolhido;
        if (!escolher(listar(sqlLista, QString()), escolhido)) return;
        escreverCodigo(codigo, escolhido);
        // Needed because a text set by the program does not emit editingFinished, so the
        // descriptions would still belong to the previous code.
        descrever();
        codigo->setFocus(Qt::OtherFocusReason);
    });
}

bool ExcluirRegistroConfirmado(TFonteDados *fonte, const QString &descricao, const QString &palavras)
{
    try {
        return ExcluirComConfirmacao(fonte, descricao, palavras);
    } catch (const Abortar &) {
        // An Abortar ends the deletion without any message.
        return false;
    } catch (const std::exception &e) {
        // The program's own exceptions carry their message as a QString; for others the text of
        // what() is read as UTF-8.
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}
