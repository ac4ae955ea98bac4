#include "shell/ClienteImportacaoPC.h"

#include "framework/net/ConfiguracaoServicos.h"
#include "framework/core/Excecao.h"
#include "shell/OpcoesImportacaoPC.h"

QString HostImportacao() { return EnderecoServico(ChaveHostImportacao, HostServidorBanco()); }
quint16 PortaImportacao() { return PortaServico(ChavePortaImportacao, PortaPadraoImportacao); }

TLimitesLinhasTCP LimitesImportacao()
{
    return LerLimitesLinhas({TempoConexaoPadraoImportacao, TempoLimitePadraoImportacao, TempoMaximoPadraoImportacao, LinhasMaximasImportacao,
                             CaracteresMaximosImportacao},
                            ChaveTempoLimiteImportacao, ChaveTempoMaximoImportacao);
}

TClienteImportacaoPC::TClienteImportacaoPC(QObject *pai) : QObject(pai)
{
    m_linhas.definirLimites(LimitesImportacao());
    connect(&m_linhas, &TClienteLinhasTCP::conectado, this, [this] {
        emit memoLimpo();
        m_linhas.enviarLinha(m_comando);
        m_linhas.enviarLinha(m_origem);
    });
    connect(&m_linhas, &TClienteLinhasTCP::linhaRecebida, this, &TClienteImportacaoPC::receber);
    connect(&m_linhas, &TClienteLinhasTCP::falhou, this, [this](const QString &m) {
        QString mensagem = QStringLiteral("Importação interrompida: ") + m;
        if (m_lote && m_lote->quantidade() > 0)
            mensagem += QStringLiteral("\r\nOs %1 registros recebidos desde a última gravação não foram gravados.").arg(m_lote->quantidade());
        concluir(false, mensagem);
    });
}

TClienteImportacaoPC::~TClienteImportacaoPC() = default;

void TClienteImportacaoPC::Executar(int opcao, const QString &host, quint16 porta)
{
    if (m_emAndamento) return;
    const QList<TOpcaoImportacaoPC> &opcoes = OpcoesImportacaoPC();
    if (opcao < 0 || opcao >= opcoes.size()) throw Excecao(QStringLiteral("Escolha o que importar."));
    m_comando = opcoes[opcao].comando;
    m_origem = opcoes[opcao].origem;
    m_lote = std::make_unique<TLoteImportacaoPC>(opcoes[opcao].registro);
    m_numeroLinha = 0;
    m_gravados = 0;
    m_emAndamento = true;
    emit memoLimpo();
    emit linhaMemo(QStringLiteral("Conectando..."));
    m_linhas.conectar(host, porta);
}

void TClienteImportacaoPC::receber(const QString &linha)
{
    ++m_numeroLinha;
    try {
        if (linha == FimImportacao) {
            m_linhas.encerrar();
            gravarLote();
            concluir(true, QString());
        } else if (linha.startsWith(MarcaLinhaDados)) {
            m_lote->adicionar(linha, m_numeroLinha);
            if (m_lote->quantidade() >= m_tamanhoLote) gravarLote();
        } else if (!linha.trimmed().isEmpty()) {
            emit linhaMemo(linha);
        }
    } catch (const Excecao &e) {
        m_linhas.encerrar();
        m_lote->limpar();
        concluir(false, e.mensagem());
    }
}

void TClienteImportacaoPC::gravarLote()
{
    const int n = m_lote->gravar();
    if (n == 0) return;
    m_gravados += n;
    emit progresso(m_gravados);
}

void TClienteImportacaoPC::concluir(bool ok, const QString &mensagem)
{
    m_emAndamento = false;
    emit terminou(ok, mensagem);
}
