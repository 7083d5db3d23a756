#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "app/AlbumSession.h"
#include "app/CommandAvailability.h"
#include "app/ViewFeedback_win.h"
#include "framework/FormView.h"
#include "ui/AlbumList_win.h"
#include "ui/CaptionBox_win.h"
#include "ui/PhotoPreview_win.h"
#include "web/BrowserSession_win.h"

// The main form (template 101). It puts together the parts of the main window, each with its own
// state: the open album (a session without windows), the album list, the preview, the caption box,
// the browser window of View HTML Pages and the feedback (messages, status text, progress bar).
// What it does itself is wire the commands of the menu, the toolbar and the keyboard to them.
class CVelmoraView : public fw::CFormView, private AlbumListEvents {
public:
    CVelmoraView();

    // Open Album: the command, and the offer at the first idle moment.
    void openAlbum();
    // The first idle moment: the offer to choose the game's folder when it was not found, then
    // Open Album when "Show Open" is on.
    void offerAlbumAtStart();

    bool logging() const { return session.logging(); }
    int isAlbumChanged() const { return session.isChanged() ? 1 : 0; }
    void setAlbumChanged(int flag) { session.setChanged(flag != 0); }

    // What the enable rules of the commands look at.
    CommandContext commandContext() const;

protected:
    void onPreCreate() override;
    void onInitialUpdate() override;
    bool onCommand(int id) override;
    bool commandsHeld() const override { return albumList.isDragging(); }
    bool preTranslateKey(const MSG& message) override;
    bool onControlCommand(int id, int code, HWND control) override;
    bool onNotify(NMHDR& header, LRESULT& result) override;
    INT_PTR handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void onDestroy() override;

private:
    // Command handlers.
    void OnUpdateAlbum();
    void OnViewHtmlPages();
    void OnImportPhotos();
    void OnToggleDeleteFlag();
    void OnOpenNeighborhoodFolder();
    void OnOptions();
    void OnHelpContents();
    void OnChooseGameFolder();
    void OnShowThumbnails();

    // The album list's events.
    void selectionChanging() override { commitPendingCaption(); }
    void selectionChanged() override;
    void deletePressed() override { OnToggleDeleteFlag(); }
    bool mayDragRows() override { return !preview.failed(); }
    void rowDropped(int) override { setAlbumChanged(1); }
    Thumbnail thumbnailOfRow(int row, int boxWidth, int boxHeight) override;

    // Stores a caption the player has typed and not yet committed as the caption of the selected
    // row's photo. Runs before anything moves rows or writes the album.
    void commitPendingCaption();
    // The preview and the caption box show the selected row's photo.
    void refreshPreviewAndCaption();
    // Where a row's photo is: the album folder, or the work folder for a photo that a stopped
    // update left there.
    std::string photoPathOfRow(int index) const;
    // The album list selects a row again after its rows changed under the selection (an update, an
    // import), and takes the keyboard focus.
    void selectAfterRowsChanged(int preferredRow);
    void showTitle();
    // The album list shows thumbnails or not, as the setting says.
    void applyThumbnailSetting();
    // What the album list made of thumbnails for the album that goes, in the log.
    void logThumbnailsMade();

    // Asks "Discard Changes?" when the open album has changes not yet applied; true when there are
    // none or the player answers Yes.
    bool mayDiscardChanges();
    // The Open Photo Album dialog; the family chosen, or nothing.
    std::optional<AlbumChoice> chooseAlbum();
    // Says that the game's folder was not found and offers to choose it; true once one is in use.
    bool offerGameFolderChoice();
    // The Choose Game Folder dialog: a folder that holds the game, or nothing when the player
    // gives up.
    std::optional<std::string> pickGameFolder();
    // Works in this game folder from now on; another installation closes the open album.
    void useGameFolder(const std::string& folder);

    ViewFeedback feedback;
    AlbumSession session{feedback};
    CAlbumList albumList{session.rows(), *this};
    CPhotoPreview preview;
    CCaptionBox captionBox;
    BrowserSession browser;
};
