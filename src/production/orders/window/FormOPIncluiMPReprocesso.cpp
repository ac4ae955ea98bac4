/*
 * Lets the user pick a product with reprocessing stock and type the quantity it is equivalent to.
 * The lookup tied to EditCod runs the SQL of SQLPesquisa and fills the read-only fields, for a
 * typed code as well as for one preset through Preencher. OK closes the dialog once Confirmar has
 * passed; the values then stay in the public edits, and ok() tells whether they were accepted.
 */
#include "production/orders/window/FormOPIncluiMPReprocesso.h"

#include "production/JanelasProducao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "framework/core/Decimal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace jp = JanelasProducao;

// The columns stand in the order of the controls handed to TCriadorLookup::Create, from prodes for
// EditDes to proref for EditRef, so the two lists must change together. Kind 2 puts procod in
// front; kind 1 already has it as :0.
QString TFormOPIncluiMPReprocesso::SQLPesquisa(int tipo, int empresa)
{
    const QString colunas = QStringLiteral("prodes as Descrição, uvecod as Emb, uvedes as Embalagens, uveun as UN, estqtdereprocesso as Qtde_Reprocesso, "
                                           "estcustocompra as Custo_Compra, cast(proref as varchar(20)) as Referencia ");
    // All joins are inner: a product without a brand row, or without reprocessing stock above 0 in
    // this company, is found by neither kind.
    const QString de = QStringLiteral("from pro join uve on uveprocod = procod and uvetipo = 'P' join marcas on marcascod = promarcascod "
                                      "join est on estprocod = procod and estempparcod = ")
                       + QString::number(empresa) + QStringLiteral(" and estqtdereprocesso > 0 ");
    if (tipo == 1) return QStringLiteral("select ") + colunas + de + QStringLiteral("where procod = :0");
    return QStringLiteral("select procod as Código, ") + colunas + de + QStringLiteral("where prodes like :0 order by Descrição limit 100");
}

TFormOPIncluiMPReprocesso::TFormOPIncluiMPReprocesso(const QSet<int> &composicao, QWidget *pai) : QDialog(pai), m_composicao(composicao)
{
    setObjectName(QStringLiteral("FormOPIncluiMPReprocesso"));
    setWindowTitle(QStringLiteral("INCLUIR MATERIA PRIMA DE REPROCESSO [v17.06.28.01]"));
    auto *g = new QGridLayout(this);
    const auto edit = [this](const char *nome, bool leitura) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        return e;
    };
    EditCod = edit("EditCod", false);
    TCompCtrl::Create(EditCod)->SomenteNumeros();
    bbPro = new QToolButton(this);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(QStringLiteral("..."));
    EditDes = edit("EditDes", true);
    // Hidden but still needed: this field and EditUN stand for the uvecod and uveun columns, and
    // without them the controls would no longer line up with the query.
    auto *embCod = edit("EditEmbCod", true);
    embCod->hide();
    EditEmb = edit("EditEmb", true);
    auto *un = edit("EditUN", true);
    un->hide();
    EditQtdeDisp = edit("EditQtdeDisp", true);
    EditCusto = edit("EditCusto", true);
    EditRef = edit("EditRef", true);
    EditQtdeEquiv = edit("EditQtdeEquiv", false);
    TCompCtrl::Create(EditQtdeEquiv)->SomenteValorDecimal();
    int linha = 0;
    // The seven calls below use rows 0 to 6 and leave row 7 for the buttons. bbPro is placed on
    // row 0, so Produto must stay first.
    const auto linhaRotulo = [&](const QString &rotulo, QWidget *w) {
        g->addWidget(new QLabel(rotulo, this), linha, 0);
        g->addWidget(w, linha++, 1);
    };
    linhaRotulo(QStringLiteral("Produto"), EditCod);
    g->addWidget(bbPro, 0, 2);
    linhaRotulo(QStringLiteral("Descrição"), EditDes);
    linhaRotulo(QStringLiteral("Referência"), EditRef);
    linhaRotulo(QStringLiteral("Embalagem"), EditEmb);
    linhaRotulo(QStringLiteral("Qtde Reprocesso Disp."), EditQtdeDisp);
    linhaRotulo(QStringLiteral("Qtde Equivalente"), EditQtdeEquiv);
    linhaRotulo(QStringLiteral("Custo Compra"), EditCusto);
    TCriadorLookup::Create(EditCod, {EditDes, embCod, EditEmb, un, EditQtdeDisp, EditCusto, EditRef}, bbPro,
                           [](QWidget *, int tipo, QString &sql) { sql = SQLPesquisa(tipo, EmpresaAtual); });
    auto *bOk = new QPushButton(QStringLiteral("&OK"), this);
    bOk->setObjectName(QStringLiteral("bbOK"));
    auto *bCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    bCancelar->setObjectName(QStringLiteral("bbCancelar"));
    g->addWidget(bOk, linha, 0);
    g->addWidget(bCancelar, linha, 1);
    connect(bOk, &QPushButton::clicked, this, [this] {
        if (Confirmar()) accept();
    });
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormOPIncluiMPReprocesso::Preencher(int material, const QString &qtdeEquivalente)
{
    EditCod->setText(QString::number(material));
    EditQtdeEquiv->setText(qtdeEquivalente);
    // The search is what describes the product; with EditDes left empty, Confirmar would refuse
    // the preset code.
    if (auto *l = EditCod->findChild<TCriadorLookup *>()) l->Pesquisar(EditCod);
}

bool TFormOPIncluiMPReprocesso::Confirmar()
{
    // toInt gives 0 for empty or non-numeric text. An empty EditDes means the lookup has not
    // described the code, for example because the product has no reprocessing stock.
    if (EditCod->text().trimmed().toInt() <= 0 || EditDes->text().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Produto"), tmAdvertencia);
        EditCod->setFocus();
        return false;
    }
    if (jp::ValorDigitado(EditQtdeEquiv->text()) <= Decimal(0)) {
        MostrarMensagem(QStringLiteral("Informe a Quantidade Equivalente"), tmAdvertencia);
        EditQtdeEquiv->setFocus();
        return false;
    }
    // Compared as numbers, so 0012 typed for material 12 is refused as well.
    if (m_composicao.contains(EditCod->text().trimmed().toInt())) {
        MostrarMensagem(QStringLiteral("Esse produto já faz parte da composição do produção e não pode ser alterado"), tmAdvertencia);
        EditCod->setFocus();
        return false;
    }
    m_ok = true;
    return true;
}
