#include "framework/search/EscolhaSimples.h"

#include "framework/search/CriadorLookup.h"
#include "framework/core/Excecao.h"
#include "framework/crud/ExclusaoRegistro.h"
#include "framework/forms/Mensagem.h"

#include <QLineEdit>

TCriadorLookup *VincularLookupCodigo(QLineEdit *codigo, QAbstractButton *botaoLista, const QString &sqlDescricao,
                                     const QString &sqlLista, const QList<QWidget *> &descricoes)
{
    if (!codigo) return nullptr;
    auto *lookup = TCriadorLookup::Create(codigo, descricoes, botaoLista, [sqlDescricao, sqlLista](QWidget *, int tipo, QString &sql) {
        sql = tipo == slDescricao ? sqlDescricao : tipo == slLista ? sqlLista : QString();
    });
    lookup->SomenteNumeros = false;
    return lookup;
}

bool ExcluirRegistroConfirmado(TFonteDados *fonte, const QString &descricao, const QString &palavras)
{
    try {
        return ExcluirComConfirmacao(fonte, descricao, palavras);
    } catch (const Abortar &) {
        return false;
    } catch (const std::exception &e) {
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}

bool ExcluirRegistroConfirmado(TFonteDados *fonte, const QString &descricao, const QString &palavras, const QString &recusa)
{
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmInformacao);
        return false;
    }
    return ExcluirRegistroConfirmado(fonte, descricao, palavras);
}
