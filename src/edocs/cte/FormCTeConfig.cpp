#include "edocs/cte/FormCTeConfig.h"

#include "framework/core/Excecao.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormCTeConfig::TFormCTeConfig(QWidget *pai) : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Configurações de CTe"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    auto *arquivos = new QWidget;
    auto *fa = new QFormLayout(arquivos);
    auto *linhaXml = new QHBoxLayout;
    DBEditDirArqXML = new QLineEdit;
    DBEditDirArqXML->setMaxLength(100);
    bbDirArqXML = new QPushButton(QStringLiteral("..."));
    linhaXml->addWidget(DBEditDirArqXML);
    linhaXml->addWidget(bbDirArqXML);
    fa->addRow(QStringLiteral("Arquivos Xml"), linhaXml);
    PageControl1->addTab(arquivos, QStringLiteral("Diretórios/Arquivos"));
    connect(bbDirArqXML, &QPushButton::clicked, this, [this] {
        const QString d = EscolherPasta(this, QStringLiteral("Arquivos Xml"), DBEditDirArqXML->text());
        if (!d.isEmpty()) DBEditDirArqXML->setText(d);
    });

    auto *certificados = new QWidget;
    auto *vc = new QVBoxLayout(certificados);
    auto *gc = new QGroupBox(QStringLiteral("Certificado"));
    auto *lc = new QVBoxLayout(gc);
    lc->addWidget(new QLabel(QStringLiteral("Número de Série")));
    DBEditCertNumSerie = new QLineEdit;
    DBEditCertNumSerie->setMaxLength(50);
    lc->addWidget(DBEditCertNumSerie);
    lc->addWidget(new QLabel(QStringLiteral("Informe o número de série do certificado\nDisponível no Internet Explorer no menu\n"
                                            "Ferramentas - Opções da Internet - Conteúdo \nCertificados - Exibir - Detalhes - Número do certificado\n"
                                            "É necessario retirar os espaços em branco \ne as letras para maiúsculo")));
    vc->addWidget(gc);
    auto *gw = new QGroupBox(QStringLiteral("WebService"));
    auto *lw = new QVBoxLayout(gw);
    lw->addWidget(new QLabel(QStringLiteral("Selecione o Ambiente de Destino:")));
    cbAmbiente = new QComboBox;
    cbAmbiente->addItems({QStringLiteral("Producão"), QStringLiteral("Homologação")});
    lw->addWidget(cbAmbiente);
    lw->addWidget(new QLabel(QStringLiteral("Selecione UF de Destino:")));
    cbUF = new QComboBox;
    cbUF->addItems(QStringLiteral("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO").split(u' '));
    lw->addWidget(cbUF);
    vc->addWidget(gw);
    PageControl1->addTab(certificados, QStringLiteral("Certificados"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    bbSalvar = new QPushButton(QStringLiteral("&Salvar"));
    bbCancelar = new QPushButton(QStringLiteral("&Cancelar"));
    botoes->addWidget(bbSalvar);
    botoes->addWidget(bbCancelar);
    layout->addLayout(botoes);
    connect(bbSalvar, &QPushButton::clicked, this, [this] {
        if (bbSalvarClick()) accept();
    });
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    PageControl1->setCurrentIndex(0);
    DM.AbrirConfiguracao(EmpresaAtual);
    if (DM.QConfCTe.vazio()) {
        DM.QConfCTe.inserir();
    } else {
        DM.QConfCTe.editar();
        DBEditDirArqXML->setText(DM.QConfCTe.campo(QStringLiteral("confcte_dir_arq_xml")).texto());
        DBEditCertNumSerie->setText(DM.QConfCTe.campo(QStringLiteral("confcte_cert_num_serie")).texto());
        cbUF->setCurrentText(DM.QConfCTe.campo(QStringLiteral("confcte_nfe_uf")).texto().trimmed());
    }
    cbAmbiente->setCurrentIndex(DM.QConfCTe.campo(QStringLiteral("confcte_ambiente")).inteiro() == 1 ? 0 : 1);
}

bool TFormCTeConfig::bbSalvarClick()
{
    try {
        TDataSet &q = DM.QConfCTe;
        if (!q.editando()) q.editar();
        q.campo(QStringLiteral("confcte_dir_arq_xml")).definirValor(DBEditDirArqXML->text().trimmed());
        q.campo(QStringLiteral("confcte_cert_num_serie")).definirValor(DBEditCertNumSerie->text().trimmed());
        q.campo(QStringLiteral("confcte_nfe_uf")).definirValor(cbUF->currentText());
        q.campo(QStringLiteral("confcte_ambiente")).definirValor(cbAmbiente->currentIndex() == 0 ? 1 : 2);
        q.gravar();
        TControleTransacao::Executar(this, [&] { q.aplicarAtualizacoes(); });
        q.confirmarAtualizacoes();
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}
