#include "finance/titles/receivables/FormCRecebCad.h"

#include "finance/titles/receivables/TituloReceber.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormCRecebCad::TFormCRecebCad(QWidget *pai) : TFormCPRRec(pai)
{
    setObjectName(QStringLiteral("FormCRecebCad"));
    setWindowTitle(QStringLiteral("Manutenção de Contas A Receber"));
    if (auto *cabecalho = findChild<QLabel *>(QStringLiteral("PanelTitulo"))) cabecalho->setText(QStringLiteral("CONTAS A RECEBER [v15.03.13.01]"));
}

void TFormCRecebCad::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_titulo <= 0 || m_inserindo) return;
    DefinirInsercao(true);
    EditCodigo->setReadOnly(true);
    m_editando = true;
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
        gravacao.Alterar(m_titulo, t);
        m_editando = false;
        DefinirInsercao(false);
        Carregar(m_titulo, m_empresa);
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}
