/*
 * Turns a port's text into one of two devices that share the same three calls, Ativar, Enviar and
 * Desativar, made in that order. The file device writes and flushes at each Enviar, so its bytes
 * are in the file while the job still runs. The queue device only gathers bytes in memory and
 * hands them over as one print job in Desativar, so a job dropped before that call prints nothing.
 */
#include "registers/products/labels/DispositivoEtiqueta.h"

#include "framework/core/Excecao.h"
#include "framework/output/ImpressaoTexto.h"

#include <QDir>
#include <QFile>

namespace {

class TDispositivoArquivoEtiqueta : public DispositivoEtiqueta {
public:
    explicit TDispositivoArquivoEtiqueta(QString caminho) : m_arquivo(std::move(caminho)) {}
    void Ativar() override
    {
        if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Excecao(QStringLiteral("Não foi possível abrir a porta %1: %2").arg(m_arquivo.fileName(), m_arquivo.errorString()));
    }
    void Enviar(const QByteArray &dados) override
    {
        // A short write counts as a failure, and the flush makes a write error surface here, with
        // the row that caused it, instead of at the close.
        if (m_arquivo.write(dados) != dados.size() || !m_arquivo.flush())
            throw Excecao(QStringLiteral("Falha ao enviar para a porta %1: %2").arg(m_arquivo.fileName(), m_arquivo.errorString()));
    }
    void Desativar() override { m_arquivo.close(); }

private:
    QFile m_arquivo;
};

class TDispositivoFilaEtiqueta : public DispositivoEtiqueta {
public:
    explicit TDispositivoFilaEtiqueta(QString fila) : m_fila(std::move(fila)) {}
    void Ativar() override { m_dados.clear(); }
    void Enviar(const QByteArray &dados) override { m_dados += dados; }
    void Desativar() override
    {
        // std::exchange empties the buffer before the call is made, so a second Desativar does not
        // print the same bytes again, even when the first one raised.
        if (!m_dados.isEmpty()) ImprimirTextoFila(m_fila, std::exchange(m_dados, {}));
    }

private:
    QString m_fila;
    QByteArray m_dados;
};

} // namespace

std::unique_ptr<DispositivoEtiqueta> CriarDispositivoEtiqueta(const QString &porta)
{
    const QString p = porta.trimmed();
    if (p.startsWith(PrefixoDispositivoSimulado)) {
        const QString caminho = p.mid(PrefixoDispositivoSimulado.size());
        if (caminho.isEmpty() || !QDir::isAbsolutePath(caminho))
            throw Excecao(QStringLiteral("Porta de etiqueta inválida: %1. Informe um caminho completo.").arg(porta));
        return std::make_unique<TDispositivoArquivoEtiqueta>(caminho);
    }
    ArgumentosImpressaoRaw(p, 1);   // refuses what cannot be a queue name
    return std::make_unique<TDispositivoFilaEtiqueta>(p);
}
