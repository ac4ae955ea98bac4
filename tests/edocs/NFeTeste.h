#pragma once
// Fixture of the NF-e tests: two issuers (normal regime and Simples Nacional) with their
// settings and folders, recipients, products, operations, invoices stored as invoicing
// leaves them (with their nfe row), a throwaway A1 certificate made with openssl, a
// recording observer and the counter's invoice list.
#include "edocs/nfe/DMNFe.h"
#include "edocs/nfe/IObserverNFE.h"
#include "framework/data/DataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

// Remembers every notification; answers message 6 with `resposta`.
class ObservadorGravador : public IObserverNFE {
public:
    struct Dialogo {
        QString texto;
        int tipo = 0;
        int numero = 0;
    };
    QList<Dialogo> dialogos;
    QStringList textos;   // everything passed, dialogs included
    QStringList componente;   // the lines of the authority client's own log
    int resposta = 6;

    int MostrarDialogo(const QString &m, int tipo, int numero) override
    {
        dialogos.append({m, tipo, numero});
        textos << m;
        return numero == 6 ? resposta : 1;
    }
    void AdicionarMensagem(const QString &t, int) override { textos << t; }
    void MostrarNotaAtual(const QString &n) override { textos << n; }
    void AdicionarLog(const QString &t, int) override { textos << t; }
    void AdicionarRetornoDPEC(const QString &a, const QString &b, const QString &c, const QString &d) override { textos << a << b << c << d; }
    void AdicionarRetornoEnvio(const QString &a, const QString &b, int, const QString &c, const QString &d) override { textos << a << b << c << d; }
    void AdicionarLogComponente(const QString &t, int) override
    {
        textos << t;
        componente << t;
    }
    void AdicionarRetornoConsulta(const QString &a, const QString &b, const QString &c, const QString &d, const QString &e,
                                  const QString &f, const QString &g) override
    {
        textos << a << b << c << d << e << f << g;
    }
    // The dialog of that number (an empty one when none came).
    Dialogo dialogo(int numero) const
    {
        for (const Dialogo &d : dialogos)
            if (d.numero == numero) return d;
        return {};
    }
};

// One item of a fixture invoice.
struct ItemTeste {
    ItemTeste(int p = 27101, QString c = QStringLiteral("000"), QString sn = QString(), int cf = 5102, QString pc = QStringLiteral("01"))
        : produto(p), cst(std::move(c)), csosn(std::move(sn)), cfop(cf), cstPisCofins(std::move(pc))
    {
    }
    int produto;
    QString cst;
    QString csosn;
    int cfop;
    QString cstPisCofins;
    double qtde = 2;
    double unitario = 10;
};

class NFeTeste : public TesteComBanco {
protected:
    static constexpr int EmpresaNormal = 27001;
    static constexpr int EmpresaSimples = 27002;
    static constexpr int Cliente = 27011;
    static constexpr int OpVenda = 27501;
    static constexpr int OpDevolucao = 27502;
    static constexpr int OpAjuste = 27503;
    static inline const QString SerieCertificado = QStringLiteral("1A2B3C4D");

    QTemporaryDir pasta;
    QString senha;

    void SetUp() override;
    void TearDown() override
    {
        EmpresaAtual = 0;
        DefinirPastaPrograma(QString());
    }

    // Folders of the run: XML, installation, certificates and the INI.
    QString pastaXml() const { return pasta.filePath(QStringLiteral("xml")); }
    QString pastaInstalacao() const { return pasta.filePath(QStringLiteral("inst")); }
    QString pastaCertificados() const { return pasta.filePath(QStringLiteral("cert")); }
    QString arquivoIni() const { return pasta.filePath(QStringLiteral("zorvane.ini")); }
    void escreverIni(const QList<QPair<QString, QString>> &valores) const
    {
        QSettings ini(arquivoIni(), QSettings::IniFormat);
        ini.clear();
        for (const auto &v : valores) ini.setValue(v.first, v.second);
        ini.sync();
    }

    // An invoice with its items and its nfe row; its code.
    static int InserirNota(int empresa, int parceiro, int numero, const QList<ItemTeste> &itens, int operacao = OpVenda,
                           const QString &serie = QStringLiteral("1"));
    // The module of the logged company with the run's certificate store and schema folder.
    std::unique_ptr<TDMNFe> criarModulo(IObserverNFE *obs);
    // The counter's invoice list of the company with these codes marked.
    static std::unique_ptr<TDataSet> lista(int empresa, const QList<int> &marcadas);
    // The official schema folder the program installs beside itself.
    static QString pastaSchemas() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/Schemas")); }
    static QString arquivosDe(const QString &pasta)
    {
        return QDir(pasta).entryList(QDir::Files).join(QLatin1Char(','));
    }
};
