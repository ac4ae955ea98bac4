/*
 * Builds the edits, list buttons and rows of the representative windows. The code lookup is
 * assembled from the smaller builders, so its parts look and behave like the same controls created
 * one by one.
 */
#include "registers/parties/representatives/ControlesRCA.h"

#include "framework/input/CompCtrl.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/EscolhaSimples.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

QLineEdit *CriarEditRCA(QWidget *pai, const QString &nome, int maximo, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (maximo > 0) e->setMaxLength(maximo);
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

QLineEdit *CriarDescricaoRCA(QWidget *pai, const QString &nome) { return CriarEditDescricao(pai, nome); }

// Enables the button explicitly after creation, so the list can be opened whatever enabled state
// CriarBotaoLista leaves.
QToolButton *CriarBotaoListaRCA(QWidget *pai, const QString &nome)
{
    QToolButton *b = CriarBotaoLista(pai, nome);
    b->setEnabled(true);
    return b;
}

QHBoxLayout *LinhaControlesRCA(const QList<QWidget *> &controles)
{
    auto *l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 goes to line edits and 0 to the rest, so buttons keep their own width.
    for (QWidget *w : controles) l->addWidget(w, qobject_cast<QLineEdit *>(w) ? 1 : 0);
    return l;
}

QHBoxLayout *TCodigoLookupRCA::linha() const { return LinhaControlesRCA({codigo, botao, descricao}); }

TCodigoLookupRCA CriarCodigoLookupRCA(QWidget *pai, const QString &nome, const QString &sqlDescricao, const QString &sqlLista, int largura)
{
    TCodigoLookupRCA r;
    r.codigo = CriarEditRCA(pai, nome, 0, largura);
    // A name starting with "Edit" loses those four letters: "EditCli" gives "bbCli" and the
    // description "EditCliDes", while "Cli" gives "bbCli" and "CliDes".
    r.botao = CriarBotaoListaRCA(pai, QStringLiteral("bb") + (nome.startsWith(QLatin1String("Edit")) ? nome.mid(4) : nome));
    r.descricao = CriarDescricaoRCA(pai, nome + QStringLiteral("Des"));
    r.descricao->setMinimumWidth(120);
    TCompCtrl::Create(r.codigo)->SomenteNumeros();
    VincularLookupCodigo(r.codigo, r.botao, sqlDescricao, sqlLista, {r.descricao});
    return r;
}
