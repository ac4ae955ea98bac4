#include "framework/search/EscolhaSimples.h"

#include "framework/search/BuscarCodigoDigitado.h"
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
    // a code set by the program (a filter preset by another window, a record shown) is
    // described as a typed one, so its name never stays empty; a code being typed (the edit
    // holds its window's focus) is described when the edit is left. Set by the program, an
    // unknown code just keeps its descriptions empty: no list is opened for it.
    QObject::connect(codigo, &QLineEdit::textChanged, lookup, [lookup, sqlDescricao](const QString &texto) {
        QLineEdit *c = lookup->Controle;
        if (!c || sqlDescricao.isEmpty() || texto.trimmed().isEmpty()) return;
        if (c->window() && c->window()->focusWidget() == c) return;
        try {
            const DetalheBusca::Descricao d = DetalheBusca::Descrever(sqlDescricao, texto, lookup->ParametrosAdicionais);
            if (d.encontrado) DetalheBusca::MostrarDescricoes(lookup->Descricoes, d.textos);
        } catch (const std::exception &) {
            // a description that cannot be read stays empty; the code is described again on leaving
        }
    });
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
