#include "framework/calendar/FormFeriado.h"

#include "framework/input/CompCtrl.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton *botao(QWidget *pai, const QString &nome, const QString &legenda)
{
    auto *b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}
} // namespace

TFormFeriado::TFormFeriado(const TDMFeriado &dm, const TRegistroFeriado &registro, bool existente, int anoPadrao, QWidget *pai)
    : QDialog(pai), m_dm(dm), m_original(registro), m_registro(registro), m_existente(existente), m_anoPadrao(anoPadrao)
{
    setObjectName(QStringLiteral("FormFeriado"));
    setWindowTitle(QStringLiteral("Feriados [v17.12.16.01]"));
    setModal(true);

    DBEdit1 = new QLineEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setMaxLength(254);
    DBEdit1->setText(registro.fer_desc);
    LabelData = new QLabel(registro.fer_dia + u'/' + registro.fer_mes, this);
    LabelData->setObjectName(QStringLiteral("LabelData"));
    cbAno = new QCheckBox(QStringLiteral("Todos os anos"), this);
    cbAno->setObjectName(QStringLiteral("cbAno"));
    LabelAno = new QLabel(QStringLiteral("Ano"), this);
    LabelAno->setObjectName(QStringLiteral("LabelAno"));
    EditAno = new QLineEdit(this);
    EditAno->setObjectName(QStringLiteral("EditAno"));
    EditAno->setMaxLength(4);
    bbSalvar = botao(this, QStringLiteral("bbSalvar"), QStringLiteral("&Salvar"));
    bbRemover = botao(this, QStringLiteral("bbRemover"), QStringLiteral("&Remover"));
    bbCancelar = botao(this, QStringLiteral("bbCancelar"), QStringLiteral("&Cancelar"));

    auto *l = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Descrição"), DBEdit1);
    campos->addRow(QStringLiteral("Data"), LabelData);
    auto *ano = new QHBoxLayout;
    ano->addWidget(cbAno);
    ano->addWidget(LabelAno);
    ano->addWidget(EditAno);
    ano->addStretch(1);
    campos->addRow(ano);
    l->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {bbSalvar, bbRemover, bbCancelar}) botoes->addWidget(b);
    l->addLayout(botoes);

    // typing: the description in capitals, the year digits only; Enter moves on
    InstalarRotinaTecla(DBEdit1, [this](QChar &t) { TratarTeclaEnterForm(this, t); });
    InstalarRotinaTecla(EditAno, [this](QChar &t) {
        FiltrarTeclaNumerica(t);
        if (!t.isNull()) TratarTeclaEnterForm(this, t);
    });
    TCompCtrl::Create(DBEdit1);
    TCompCtrl::Create(EditAno);

    if (registro.fer_ano_inteiro() > 0) {
        EditAno->setText(QString::number(registro.fer_ano_inteiro()));
        cbAno->setChecked(false);
    } else {
        EditAno->clear();
        cbAno->setChecked(true);
    }
    LabelAno->setEnabled(!cbAno->isChecked());
    EditAno->setEnabled(!cbAno->isChecked());
    bbRemover->setEnabled(m_existente);

    connect(cbAno, &QCheckBox::clicked, this, [this] { cbAnoClick(); });
    connect(bbSalvar, &QPushButton::clicked, this, [this] { bbSalvarClick(); });
    connect(bbRemover, &QPushButton::clicked, this, [this] { bbRemoverClick(); });
    connect(bbCancelar, &QPushButton::clicked, this, [this] { terminar(ResultadoNada); });
}

void TFormFeriado::cbAnoClick()
{
    const bool todos = cbAno->isChecked();
    LabelAno->setEnabled(!todos);
    EditAno->setEnabled(!todos);
    if (todos) EditAno->clear();
    else EditAno->setText(QString::number(m_anoPadrao));
}

void TFormFeriado::terminar(int resultado)
{
    m_resultado = resultado;
    done(resultado == ResultadoNada ? QDialog::Rejected : QDialog::Accepted);
}

void TFormFeriado::bbSalvarClick()
{
    try {
        TRegistroFeriado novo = m_registro;
        novo.fer_desc = DBEdit1->text().toUpper();
        novo.fer_ano = EditAno->text().trimmed();
        if (m_existente) m_dm.Alterar(m_original, novo);
        else m_dm.Incluir(novo);
        m_registro = novo;
        terminar(ResultadoSalvo);
    } catch (const std::exception &e) {
        TFormBase::MostrarExcecao(this, e);
        terminar(ResultadoNada);
    }
}

void TFormFeriado::bbRemoverClick()
{
    if (!m_existente) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir o feriado \"") + m_original.fer_desc + QStringLiteral("\"?"),
                        tmConfirmacao) != mrYes) {
        terminar(ResultadoNada);
        return;
    }
    try {
        m_dm.Excluir(m_original);
        terminar(ResultadoRemovido);
    } catch (const std::exception &e) {
        TFormBase::MostrarExcecao(this, e);
        terminar(ResultadoNada);
    }
}
