#include "registers/parties/party/FormConsultaCNPJReceita2.h"

#include "framework/forms/Mensagem.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char *const Termos[] = {"NÚMERO DE INSCRIÇÃO", "SITUAÇÃO CADASTRAL", "DATA DA SITUAÇÃO CADASTRAL",
                              "COMPROVANTE DE INSCRIÇÃO E DE SITUAÇÃO CADASTRAL DATA DE ABERTURA", "NOME EMPRESARIAL",
                              "TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)", "LOGRADOURO", "NÚMERO", "COMPLEMENTO", "CEP",
                              "TELEFONE", "ENDEREÇO ELETRÔNICO", "BAIRRO/DISTRITO", "MUNICÍPIO", "UF"};

QList<QString> valores(const TDadosReceita &d)
{
    return {d.cnpj, d.situacao, d.data_situacao, d.abertura, d.nome, d.fantasia, d.logradouro, d.numero,
            d.complemento, d.cep, d.telefone, d.email, d.bairro, d.municipio, d.uf};
}
} // namespace

TFormConsultaCNPJReceita2::TFormConsultaCNPJReceita2(QWidget *pai) : QDialog(pai, Qt::Window)
{
    setObjectName(QStringLiteral("FormConsultaCNPJReceita2"));
    const QString titulo = QStringLiteral("CONSULTA CNPJ RECEITA FEDERAL [v26.03.17.01]");
    setWindowTitle(titulo);
    auto *cabecalho = new QLabel(titulo, this);
    QFont f = cabecalho->font();
    f.setBold(true);
    cabecalho->setFont(f);

    m_cnpj = new QLineEdit(this);
    m_cnpj->setObjectName(QStringLiteral("EditCNPJ"));
    m_consultar = new QPushButton(QStringLiteral("Consultar"), this);
    m_consultar->setToolTip(QStringLiteral("Consultar CNPJ na Receita Federal"));
    auto *linhaCNPJ = new QHBoxLayout;
    linhaCNPJ->addWidget(new QLabel(QStringLiteral("CNPJ (somente números)"), this));
    linhaCNPJ->addWidget(m_cnpj);
    linhaCNPJ->addWidget(m_consultar);

    auto *campos = new QFormLayout;
    for (const char *termo : Termos) {
        auto *e = new QLineEdit(this);
        e->setReadOnly(true);
        e->setToolTip(QString::fromUtf8(termo));
        campos->addRow(QString::fromUtf8(termo), e);
        m_campos << e;
    }
    m_importar = new QPushButton(QStringLiteral("Importar dados da Receita"), this);
    m_importar->setEnabled(false); // nothing to import before a consultation answered

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cabecalho);
    layout->addLayout(linhaCNPJ);
    layout->addLayout(campos);
    layout->addWidget(m_importar);

    connect(m_consultar, &QPushButton::clicked, this, &TFormConsultaCNPJReceita2::Consultar);
    connect(m_cnpj, &QLineEdit::returnPressed, this, &TFormConsultaCNPJReceita2::Consultar);
    connect(m_importar, &QPushButton::clicked, this, [this] {
        Importar = true;
        accept();
    });
}

void TFormConsultaCNPJReceita2::definirCNPJ(const QString &cnpj) { m_cnpj->setText(cnpj); }

void TFormConsultaCNPJReceita2::Consultar()
{
    if (!m_consultar->isEnabled()) return;
    m_consultar->setEnabled(false);
    ConsultarCNPJ(m_cnpj->text(), this, [this](const TResultadoCNPJ &r) {
        m_consultar->setEnabled(true);
        if (r.ok) {
            m_dados = r.dados;
            const QList<QString> v = valores(m_dados);
            for (qsizetype i = 0; i < m_campos.size(); ++i) m_campos[i]->setText(v[i]);
            m_importar->setEnabled(true);
        } else {
            MostrarMensagem(r.mensagem, tmAdvertencia);
        }
        emit consultaConcluida(r.ok);
    });
}
