/*
 * Builds the two tabs and returns a struct of pointers to their controls. The widgets belong to
 * their Qt parents, so the struct can be copied freely but is valid only while the tab widget
 * lives. carregar and configuracao move the same seven settings in opposite directions, so a new
 * setting has to be added to both. The nature combo and the two E360 amounts are outside those
 * settings and are reached through their pointers.
 */
#include "books/lfpd/AbasLivroEletronico.h"

#include "books/listings/ControlesLivros.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/SelecaoArquivo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The object name lets the control be found with findChild.
QLineEdit *EditAbaLivro(const char *nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

} // namespace

TAbasLivroEletronico CriarAbasLivroEletronico(QTabWidget *abas, const QString &rotuloModelo, const QString &rotuloModeloDevolucao)
{
    TAbasLivroEletronico a;
    auto *tabLivro = new QWidget(abas);
    tabLivro->setObjectName(QStringLiteral("TabLivro"));
    abas->addTab(tabLivro, QStringLiteral("Livro Eletrônico"));
    auto *vl = new QVBoxLayout(tabLivro);
    auto *painel = new QWidget(tabLivro);
    auto *f = new QFormLayout(painel);
    // Handed out so that a window can add rows of its own; the order of the addRow calls below
    // fixes the shared row numbers, and a row put between them would shift the later ones.
    a.formulario = f;
    vl->addWidget(painel);

    a.Dtinicio = DataLivroFiscal(painel, "Dtinicio");
    a.Dtfim = DataLivroFiscal(painel, "Dtfim");
    auto *linhaDatas = new QHBoxLayout;
    linhaDatas->addWidget(a.Dtinicio);
    linhaDatas->addWidget(new QLabel(QStringLiteral("Data Final"), painel));
    linhaDatas->addWidget(a.Dtfim);
    linhaDatas->addStretch();
    f->addRow(QStringLiteral("Data Inicial"), linhaDatas);
    a.cbOpnfNat = new QComboBox(painel);
    a.cbOpnfNat->setObjectName(QStringLiteral("cbOpnfNat"));
    a.cbOpnfNat->addItems({QStringLiteral("Todas"), QStringLiteral("Entradas"), QStringLiteral("Saídas")});
    f->addRow(QStringLiteral("Entrada/Saída"), a.cbOpnfNat);
    // The local pointer is what the lambda captures: a is a local struct returned by value, so a
    // reference to it would dangle.
    QLineEdit *especie = a.EditEspecie = EditAbaLivro("EditEspecie", painel);
    especie->setMaxLength(6);
    QObject::connect(especie, &QLineEdit::textEdited, especie, [especie](const QString &t) {
        if (t != t.toUpper()) {
            // setText moves the cursor to the end, so its place is kept: typing "a" inside "NF"
            // gives "NAF" with the cursor still after the A. setText does not raise textEdited, so
            // the handler does not call itself.
            const int pos = especie->cursorPosition();
            especie->setText(t.toUpper());
            especie->setCursorPosition(pos);
        }
    });
    f->addRow(QStringLiteral("Espécie"), especie);
    a.ComboFinalidade = new QComboBox(painel);
    a.ComboFinalidade->setObjectName(QStringLiteral("ComboFinalidade"));
    a.ComboFinalidade->addItems({QStringLiteral("00 - Remessa regular de arquivo"), QStringLiteral("01 - Remessa de arquivo substituto")});
    f->addRow(QStringLiteral("Finalidade do Arquivo"), a.ComboFinalidade);
    a.EditCodModeloNF = EditAbaLivro("EditCodModeloNF", painel);
    f->addRow(rotuloModelo, a.EditCodModeloNF);
    a.EditCodModeloNFDev = EditAbaLivro("EditCodModeloNFDev", painel);
    f->addRow(rotuloModeloDevolucao, a.EditCodModeloNFDev);
    QLineEdit *local = a.EditLocal = EditAbaLivro("EditLocal", painel);
    // The folder comes from the directory dialog or from carregar, not from typing.
    local->setReadOnly(true);
    a.bbLocal = new QToolButton(painel);
    a.bbLocal->setObjectName(QStringLiteral("bbLocal"));
    a.bbLocal->setText(QStringLiteral("..."));
    a.bbLocal->setToolTip(QStringLiteral("Procurar Diretório"));
    // With the edit as the context object, the connection ends when the edit is destroyed.
    QObject::connect(a.bbLocal, &QToolButton::clicked, local, [local] { SelecionarDiretorioEdit(local); });
    auto *linhaLocal = new QHBoxLayout;
    linhaLocal->addWidget(local, 1);
    linhaLocal->addWidget(a.bbLocal);
    f->addRow(QStringLiteral("Local do Arquivo"), linhaLocal);

    a.GroupProcessamento = new QGroupBox(QStringLiteral("Processamento"), tabLivro);
    a.GroupProcessamento->setObjectName(QStringLiteral("GroupProcessamento"));
    auto *vp = new QVBoxLayout(a.GroupProcessamento);
    a.Memo1 = new QPlainTextEdit(a.GroupProcessamento);
    a.Memo1->setObjectName(QStringLiteral("Memo1"));
    a.Memo1->setReadOnly(true);
    vp->addWidget(a.Memo1);
    // The stretch gives the spare height to the memo, not to the form.
    vl->addWidget(a.GroupProcessamento, 1);

    auto *tabE360 = new QWidget(abas);
    tabE360->setObjectName(QStringLiteral("TabE360"));
    abas->addTab(tabE360, QStringLiteral("REGISTRO E360: APURAÇÃO DO ICMS"));
    auto *fe = new QFormLayout(tabE360);
    a.Edit06 = EditAbaLivro("Edit06", tabE360);
    fe->addRow(QStringLiteral("06- Valor total de \"Outros créditos\""), a.Edit06);
    a.Edit09 = EditAbaLivro("Edit09", tabE360);
    fe->addRow(QStringLiteral("09- Valor total de \"Saldo credor do período anterior\""), a.Edit09);

    // highlighted while they have the focus
    for (QWidget *w : std::initializer_list<QWidget *>{a.Dtinicio, a.Dtfim, a.ComboFinalidade, especie, a.EditCodModeloNF, a.EditCodModeloNFDev})
        TCompCtrl::Create(w);
    return a;
}

void TAbasLivroEletronico::carregar(const TConfiguracaoLivroEletronico &c) const
{
    // QDateEdit ignores an invalid date, so an unset one leaves the control's date as it was.
    Dtinicio->setDate(c.inicio);
    Dtfim->setDate(c.fim);
    // setText does not raise textEdited, so the upper case is applied here: "nfe" is shown as
    // "NFE".
    EditEspecie->setText(c.especie.toUpper().left(6));
    // A stored index outside the list leaves the combo without a choice: 2 becomes -1 with the two
    // entries above, and configuracao then returns -1.
    ComboFinalidade->setCurrentIndex(c.finalidade >= 0 && c.finalidade < ComboFinalidade->count() ? c.finalidade : -1);
    EditCodModeloNF->setText(c.modeloNF);
    EditCodModeloNFDev->setText(c.modeloNFDev);
    EditLocal->setText(c.pasta);
}

TConfiguracaoLivroEletronico TAbasLivroEletronico::configuracao() const
{
    TConfiguracaoLivroEletronico c;
    c.inicio = Dtinicio->date();
    c.fim = Dtfim->date();
    c.especie = EditEspecie->text();
    // The position equals the code that opens the entry's text, 0 for "00" and 1 for "01", so the
    // entries must keep their order.
    c.finalidade = ComboFinalidade->currentIndex();
    c.modeloNF = EditCodModeloNF->text();
    c.modeloNFDev = EditCodModeloNFDev->text();
    c.pasta = EditLocal->text();
    return c;
}
