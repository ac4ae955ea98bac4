#include "finance/titles/receivables/FormCRecebCad.h"

#include "finance/titles/payables/ImpressaoContaPagar.h"
#include "finance/titles/receivables/TituloReceber.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormCRecebCad::TFormCRecebCad(QWidget *pai) : TFormCPRRec(pai)
{
    setObjectName(QStringLiteral("FormCRecebCad"));
    setWindowTitle(QStringLiteral("Manutenção de Contas A Receber"));
    if (auto *cabecalho = findChild<QLabel *>(QStringLiteral("PanelTitulo"))) cabecalho->setText(QStringLiteral("CONTAS A RECEBER [v15.03.13.01]"));
    // observation, series and complementary number in capitals without accents; the
    // representative's code of up to nine characters
    for (QLineEdit *e : {DBEdit11, DBEdit9, DBEdit5}) TCompCtrl::Create(e)->MaiusculasSemAcento();
    DBEditCPRRcaCod->setMaxLength(9);
    // its saves show "Processando Dados" while they write
    m_aguardarGravacao = true;
    // this register prints the title on its own page ("Conta.RAV")
    disconnect(tbImprimir, &QPushButton::clicked, nullptr, nullptr);
    connect(tbImprimir, &QPushButton::clicked, this, [this] {
        tbImprimir->setEnabled(false);
        try {
            if (m_titulo <= 0) MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
            else ImprimirConta(m_empresa, m_titulo);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        tbImprimir->setEnabled(!EmEdicao());
    });
    // its search lists the company's receivable titles by code, one row per live instalment
    disconnect(ToolButton3, &QPushButton::clicked, nullptr, nullptr);
    connect(ToolButton3, &QPushButton::clicked, this, [this] {
        if (EmEdicao()) return;
        QLineEdit codigo, empresa;
        if (PesquisarCodigoSemFonte({&codigo, &empresa}, {}, SQLBuscaManutencaoReceber(), false, true, true, {EmpresaAtual}) &&
            codigo.text().toInt() > 0)
            Carregar(codigo.text().toInt(), empresa.text().toInt());
    });
}

void TFormCRecebCad::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_titulo <= 0 || EmEdicao()) return;
    DefinirEdicao(true, false);
}

bool TFormCRecebCad::Gravar()
{
    if (!m_editando) return TFormCPRRec::Gravar();
    if (!exigirDireito(TDireito::Alterar)) return false;
    try {
        const TTituloReceber t = TituloDigitado();
        // the same checks and questions as a new title (dates, terms, codes), the duplicate aside
        TGravacaoTituloReceber gravacao;
        if (!gravacao.Validar(t, SelecionarValor(QStringLiteral("select current_date")).toDate(),
                              [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; }, m_titulo))
            return false;
        {
            TAguardeProcessando aguarde;
            gravacao.Alterar(m_titulo, t);
        }
        DefinirEdicao(false, false);
        Carregar(m_titulo, m_empresa);
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}
